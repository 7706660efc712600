#pragma once

// Answers Save As and Export PDF as a user does, through Qt's own file dialog.
#include <QDialog>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "modal_responder.h"

namespace karvela::testing {

// The title block gets OK. The save dialog's folder and suggested name are kept in `suggested`;
// then `typed` (when set) is chosen as the name and the dialog accepted as Save does.
// Whichever question asks whether to replace a file gets `replace`. The save dialog, shown again
// after No, is cancelled, as it is at once with `cancel`. `seen` holds the dialogs by their
// names, a question by its text.
class SaveDialogAnswer : public ModalResponder {
public:
    SaveDialogAnswer() {
        onName(QStringLiteral("frmReportTitle"), [](QWidget& dialog) {
            QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("cmdTitleOK")),
                              Qt::LeftButton);
        });
        onType<QFileDialog>([this](QFileDialog& dialog) { answerFileDialog(dialog); });
        onType<QMessageBox>([this](QMessageBox& box) { answerQuestion(box); }, Keep::Text);
    }
    QString typed;         // a path; empty keeps the suggested name
    bool replace = false;  // the answer to "replace it?"
    bool cancel = false;   // look at the save dialog, then cancel it
    QString suggested;     // the folder and name the save dialog offered, as one path

private:
    void answerFileDialog(QFileDialog& dialog) {
        if (++fileDialogs_ > 1) {
            dialog.reject();
            return;
        }
        auto* name = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        suggested = QDir(dialog.directory()).filePath(name->text());
        if (cancel) {
            dialog.reject();
            return;
        }
        if (!typed.isEmpty()) {
            // As a user goes to the folder, waits for its list, then types the name: the
            // dialog reads folders in the background and would otherwise put its own
            // selection back into the name box.
            dialog.setDirectory(QFileInfo(typed).absolutePath());
            QTest::qWait(100);
            name->clear();
            QTest::keyClicks(name, QFileInfo(typed).fileName());
            QTest::qWait(20);
        }
        // What Save does: QFileDialog's own accept, with its question before a replace.
        // Called once this answer has returned, so the responder can answer that question.
        QFileDialog* answered = &dialog;
        QTimer::singleShot(0, answered, [answered] { static_cast<QDialog*>(answered)->accept(); });
    }

    void answerQuestion(QMessageBox& box) {
        QAbstractButton* button = nullptr;
        for (QAbstractButton* candidate : box.buttons()) {
            const QMessageBox::ButtonRole role = box.buttonRole(candidate);
            const bool yes = role == QMessageBox::YesRole || role == QMessageBox::AcceptRole ||
                             role == QMessageBox::DestructiveRole;
            const bool no = role == QMessageBox::NoRole || role == QMessageBox::RejectRole;
            if ((replace && yes) || (!replace && no)) {
                button = candidate;
            }
        }
        QTest::mouseClick(button, Qt::LeftButton);
    }

    int fileDialogs_ = 0;
};

}  // namespace karvela::testing
