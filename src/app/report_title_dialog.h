#pragma once

#include <QDialog>
#include <QLocale>
#include <filesystem>

#include "window_logic/report_document.h"

class QDialogButtonBox;
class QLabel;
class QLineEdit;

namespace karvela {

class ErrorReporter;

// The small dialog asked before every export or print: project, part, engineer and date for the
// report's title block. All four left empty print no title block. The date is today's in the
// locale's short form unless another was given.
class ReportTitleDialog : public QDialog {
    Q_OBJECT
public:
    explicit ReportTitleDialog(int languageOffset, QWidget* parent = nullptr,
                               const QLocale& locale = QLocale::system());

    // An empty date shows today's.
    void showTitle(const ReportTitleBlock& title);
    // The fields as typed, their outer blanks removed.
    ReportTitleBlock readTitle() const;

private:
    void buildControls();
    void configure(int languageOffset);

    QLocale locale_;
    QLabel* lblTitleHint_ = nullptr;
    QLabel* lblProject_ = nullptr;
    QLabel* lblPart_ = nullptr;
    QLabel* lblEngineer_ = nullptr;
    QLabel* lblDate_ = nullptr;
    QLineEdit* txtProject_ = nullptr;
    QLineEdit* txtPart_ = nullptr;
    QLineEdit* txtEngineer_ = nullptr;
    QLineEdit* txtDate_ = nullptr;
    QDialogButtonBox* buttons_ = nullptr;
};

// The title block remembered in the view settings of `settingsFolder` ("report.project", ...);
// empty fields when none is stored. A date is remembered for the day it was stored on only, so a
// report of another day is never dated with an old day.
ReportTitleBlock LoadTitleBlock(const std::filesystem::path& settingsFolder,
                                ErrorReporter* reporter);
// Remembers the title block there; a control character typed or pasted into a field is stored
// as a blank. False when the file could not be written.
bool StoreTitleBlock(const std::filesystem::path& settingsFolder, const ReportTitleBlock& title,
                     ErrorReporter* reporter);

}  // namespace karvela
