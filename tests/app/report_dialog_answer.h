#pragma once

// Answers the report commands' modal dialogs in the window tests.
#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPushButton>
#include <QStringList>
#include <QTest>
#include <QTimer>

#include "window_test_support.h"

namespace karvela::testing {

// Answers the next modal dialog: the title block dialog gets `project` typed and OK (or Cancel
// when `accept` is false); remembers the names of the windows it saw.
class DialogAnswer : public QObject {
public:
    DialogAnswer(QString project, bool accept = true)
        : project_(std::move(project)), accept_(accept) {
        connect(&timer_, &QTimer::timeout, this, &DialogAnswer::answer);
        timer_.start(20);
    }
    QStringList seen;
    int previewPages = -1;  // the pages a print preview showed
    QString date;           // the title block dialog's date as it opened

private:
    void answer() {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal == nullptr) {
            return;
        }
        seen << modal->objectName();
        if (modal->objectName() == QStringLiteral("frmReportTitle")) {
            date = modal->findChild<QLineEdit*>(QStringLiteral("txtDate"))->text();
            Retype(modal->findChild<QLineEdit*>(QStringLiteral("txtProject")), project_);
            QTest::mouseClick(
                modal->findChild<QPushButton*>(accept_ ? "cmdTitleOK" : "cmdTitleCancel"),
                Qt::LeftButton);
        } else if (auto* preview = qobject_cast<QPrintPreviewDialog*>(modal)) {
            if (auto* widget = preview->findChild<QPrintPreviewWidget*>()) {
                previewPages = widget->pageCount();
            }
            preview->reject();
        } else if (auto* dialog = qobject_cast<QDialog*>(modal)) {
            dialog->reject();
        }
    }

    QString project_;
    bool accept_;
    QTimer timer_;
};

}  // namespace karvela::testing
