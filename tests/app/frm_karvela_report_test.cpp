// The report's menu commands of the main window, reached through the menu bar's actions.
#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "app/report_commands.h"
#include "app/report_title_dialog.h"
#include "gui_test_registry.h"
#include "report_dialog_answer.h"
#include "window_test_support.h"

namespace karvela::testing {

class FrmKarvelaReportTest : public GuardedWindowTest {
    Q_OBJECT

private slots:
    void exportPdfFromTheMenuWritesTheChosenFile() {
        guard_.reset();
        RecordingReporter reporter;
        const std::filesystem::path folder = ScratchFolder();
        auto window = MakeWindow(TestEnvironment(&reporter, QLocale::c(), folder));
        const QString chosen = QString::fromStdString((folder / "report.pdf").string());
        window->reportCommands()->setFileChooser(
            [&chosen](const QString&, const QString&) { return chosen; });
        auto* action = window->findChild<QAction*>(QStringLiteral("mnuFileExportPdf"));
        QVERIFY(action != nullptr);
        {
            DialogAnswer answer(QStringLiteral("Barn 12"));
            action->trigger();
            QCOMPARE(answer.seen, QStringList{QStringLiteral("frmReportTitle")});
        }
        guard_ = std::make_unique<ModalGuard>();
        QVERIFY(std::filesystem::file_size(folder / "report.pdf") > 1000);
        QCOMPARE(LoadTitleBlock(folder, &reporter).project, std::string("Barn 12"));
        QVERIFY(reporter.records.empty());
    }

    void printPreviewFromTheMenuShowsThePages() {
        guard_.reset();
        RecordingReporter reporter;
        auto window = MakeWindow(&reporter);
        auto* action = window->findChild<QAction*>(QStringLiteral("mnuFilePrintPreview"));
        QVERIFY(action != nullptr);
        int pages = -1;
        {
            DialogAnswer answer{QString()};
            action->trigger();
            pages = answer.previewPages;
        }
        guard_ = std::make_unique<ModalGuard>();
        QVERIFY2(pages >= 1, qPrintable(QString::number(pages)));
    }

    // Print opens the print dialog after the title block; closing it prints nothing.
    void printFromTheMenuAsksThePrinter() {
        guard_.reset();
        RecordingReporter reporter;
        auto window = MakeWindow(&reporter);
        auto* action = window->findChild<QAction*>(QStringLiteral("mnuFilePrint"));
        QVERIFY(action != nullptr);
        QStringList seen;
        {
            DialogAnswer answer{QString()};
            action->trigger();
            seen = answer.seen;
        }
        guard_ = std::make_unique<ModalGuard>();
        QCOMPARE(seen, (QStringList{QStringLiteral("frmReportTitle"), QStringLiteral("frmPrint")}));
    }
};

KARVELA_GUI_TEST(FrmKarvelaReportTest);

}  // namespace karvela::testing

#include "frm_karvela_report_test.moc"
