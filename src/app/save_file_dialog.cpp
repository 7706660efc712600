#include "app/save_file_dialog.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>

#include "app/ui_text.h"
#include "string_ids/string_ids.h"

namespace karvela {
namespace {

// Replace is not the default: Return keeps the file, as in the dialog's own question.
bool ConfirmReplace(QWidget* parent, const QString& path, int offset) {
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Karvela"),
                    UiText(kStringReplaceFileQuestion, offset).arg(QFileInfo(path).fileName()),
                    QMessageBox::NoButton, parent);
    box.setObjectName(QStringLiteral("msgReplaceFile"));
    QPushButton* replace =
        box.addButton(UiText(kStringReplaceButton, offset), QMessageBox::AcceptRole);
    replace->setObjectName(QStringLiteral("cmdReplace"));
    QPushButton* cancel =
        box.addButton(UiText(kStringCancelButton, offset), QMessageBox::RejectRole);
    cancel->setObjectName(QStringLiteral("cmdReplaceCancel"));
    box.setDefaultButton(cancel);
    box.setEscapeButton(cancel);
    box.exec();
    return box.clickedButton() == replace;
}

}  // namespace

QString AskSaveFileName(QWidget* parent, const SaveFileRequest& request) {
    QFileDialog dialog(parent, request.caption);
    dialog.setObjectName(request.objectName);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setNameFilter(request.filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDefaultSuffix(request.suffix);
    if (!request.folder.isEmpty()) {
        dialog.setDirectory(request.folder);
    }
    dialog.selectFile(request.name);
    const QString ending = QLatin1Char('.') + request.suffix;
    for (;;) {
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
            return {};
        }
        const QString chosen = dialog.selectedFiles().constFirst();
        if (chosen.endsWith(ending, Qt::CaseInsensitive)) {
            return chosen;
        }
        const QString path = chosen + ending;
        if (!QFileInfo::exists(path) || ConfirmReplace(parent, path, request.languageOffset)) {
            return path;
        }
        dialog.selectFile(QFileInfo(chosen).fileName());
    }
}

}  // namespace karvela
