#pragma once

// Answers the report commands' modal dialogs in the window tests.
#include <QLineEdit>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPushButton>
#include <QTest>

#include "modal_responder.h"
#include "window_test_support.h"

namespace karvela::testing {

// The title block dialog gets `project` typed and OK (or Cancel when `accept` is false); a print
// preview is counted and closed. `seen` holds the windows' names.
class DialogAnswer : public ModalResponder {
public:
    DialogAnswer(QString project, bool accept = true) {
        onName(QStringLiteral("frmReportTitle"), [this, project, accept](QWidget& dialog) {
            date = dialog.findChild<QLineEdit*>(QStringLiteral("txtDate"))->text();
            Retype(dialog.findChild<QLineEdit*>(QStringLiteral("txtProject")), project);
            QTest::mouseClick(
                dialog.findChild<QPushButton*>(accept ? "cmdTitleOK" : "cmdTitleCancel"),
                Qt::LeftButton);
        });
        onType<QPrintPreviewDialog>([this](QPrintPreviewDialog& preview) {
            if (auto* widget = preview.findChild<QPrintPreviewWidget*>()) {
                previewPages = widget->pageCount();
            }
            preview.reject();
        });
    }
    int previewPages = -1;  // the pages a print preview showed
    QString date;           // the title block dialog's date as it opened
};

}  // namespace karvela::testing
