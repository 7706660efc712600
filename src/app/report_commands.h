#pragma once

#include <QLocale>
#include <QObject>
#include <QString>
#include <filesystem>
#include <functional>
#include <optional>

#include "window_logic/report_document.h"

class QPrinter;

namespace karvela {

class ErrorReporter;
class FrmKarvela;

// What the report's commands take from the window: where the title block is remembered, how
// numbers are written, which paper the locale uses, and how a message reaches the user.
struct ReportContext {
    std::filesystem::path settingsFolder;
    ErrorReporter* reporter = nullptr;
    char decimalSeparator = '.';
    QLocale locale;
    std::function<void(const QString&)> showMessage;
};

// File > Export PDF..., Print... and Print Preview of the main window. Each asks for the title
// block first (Cancel there does nothing), then reports the window as it stands: the results it
// shows, or the reason it shows none.
class ReportCommands : public QObject {
    Q_OBJECT
public:
    ReportCommands(FrmKarvela& window, ReportContext context);

    // The PDF's path, asked with a caption and a file filter; empty for Cancel. Tests answer it
    // instead of a file dialog.
    using FileChooser = std::function<QString(const QString& caption, const QString& filter)>;
    void setFileChooser(FileChooser chooser) { chooseFile_ = std::move(chooser); }

    void exportPdf();
    void print();
    void printPreview();

    // The report with this title block as a PDF at `path`, written through a temporary file
    // renamed over it; a file that could not be written is said so. True when it was written.
    bool writePdf(const std::filesystem::path& path, const ReportTitleBlock& title);

private:
    // The remembered title block in the dialog; the one accepted is remembered again.
    std::optional<ReportTitleBlock> askTitle();
    bool paint(QPrinter& printer, const ReportTitleBlock& title);
    void preparePrinter(QPrinter& printer) const;

    FrmKarvela& window_;
    ReportContext context_;
    FileChooser chooseFile_;
};

}  // namespace karvela
