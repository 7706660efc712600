#pragma once

#include <QWidget>
#include <filesystem>
#include <functional>
#include <string>

#include "materials/material_file.h"
#include "units/units.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;

namespace karvela {

class ErrorReporter;

// The material list editor: add, change and remove one material at a time. Every command reads
// "MatList.csv" again, applies its one change to what is there, rewrites the whole file and
// reloads the list from it, so the list always shows what is on disk and another program's
// changes survive. A file that cannot be read is not overwritten.
class FrmMat : public QWidget {
    Q_OBJECT

public:
    using MessageSink = std::function<void(const QString&)>;

    FrmMat(std::filesystem::path programFolder, int languageOffset, units::UnitSystem system,
           char decimalSeparator, ErrorReporter* reporter, QWidget* parent = nullptr);

    // Where messages go; the message window by default.
    void SetMessageSink(MessageSink sink) { message_ = std::move(sink); }

    void LoadMaterialList();

    QListWidget* listMat = nullptr;
    QLineEdit* txtName = nullptr;
    QLineEdit* txtCode = nullptr;
    QLineEdit* txtE1 = nullptr;
    QLineEdit* txtNu1 = nullptr;
    QLineEdit* txtSigmaMax1 = nullptr;
    QLabel* lblMatE = nullptr;
    QLabel* lblMatStress = nullptr;
    QRadioButton* optSI = nullptr;
    QRadioButton* optImperial = nullptr;
    QPushButton* cmdAdd = nullptr;
    QPushButton* cmdChange = nullptr;
    QPushButton* cmdRemove = nullptr;
    QPushButton* cmdExit = nullptr;

signals:
    void materialListChanged();  // the file was rewritten
    void closed();               // the main window reloads its list

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildControls();
    void ApplyTexts();
    void Connect();
    void listMatClick();
    void FieldChanged();
    void UnitSwitched();
    void ClearFields();
    void cmdAddClick();
    void cmdChangeClick();
    void cmdRemoveClick();
    void ReportUnreadableNumber(const char* procedure);
    // Every message goes through here. Code may close (and so delete) the window while a modal
    // message is open: Tell says whether the window still exists, and a caller that gets false
    // touches nothing of it. A message is therefore always a handler's last act.
    bool Tell(const QString& text);
    // The message for a command's result, after telling the main window of a written file.
    // `goneId` is told when the chosen line is not in the file.
    void TellEdited(MaterialEditResult result, int writtenId, int failedId, int goneId);
    // Whether the line is one of the list's materials (compared regardless of case).
    bool Listed(const std::string& line) const;
    units::UnitSystem System() const;
    QString Text(int englishId) const;

    std::filesystem::path programFolder_;
    int languageOffset_ = 0;
    char decimalSeparator_ = '.';
    ErrorReporter* reporter_ = nullptr;
    MessageSink message_;
    MaterialList list_;
    std::string strSelectedLine_;
};

}  // namespace karvela
