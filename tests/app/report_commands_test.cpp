// The report's commands on a real window: the title block asked first and remembered, the PDF
// written where the user chose, a write that fails said so, Print Preview showing the pages.
#include "app/report_commands.h"

#include <QApplication>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <fstream>

#include "app/report_title_dialog.h"
#include "casefile/case_file.h"
#include "gui_test_registry.h"
#include "persistence/view_settings.h"
#include "report_dialog_answer.h"
#include "save_dialog_answer.h"
#include "window_test_support.h"

namespace karvela::testing {

namespace {

// A simply supported case of length 4000 with load case 901 and a standard profile, used both as
// the window's case and as the text of a saved case file.
BeamCase SmallCase() {
    BeamCase input;
    input.support = Support::SimpleSimple;
    input.length = "4000";
    input.position = "2000";
    input.loads[0] = {901, true, {"2000", "0", "10", "0"}};
    input.section.mode = CrossSectionChoice::StandardProfile;
    input.section.family = 0;
    input.section.size = 8;
    input.material = {0, "210", "235"};
    input.force = units::ForceUnit::Large;
    return input;
}

}  // namespace

class ReportCommandsTest : public GuardedWindowTest {
    Q_OBJECT

    struct Fixture {
        RecordingReporter reporter;
        std::filesystem::path folder = ScratchFolder();
        std::unique_ptr<FrmKarvela> window;
        QStringList messages;
        ReportCommands* commands = nullptr;

        Fixture() {
            // The window runs in the C locale while the report context below uses Dutch, so the
            // tests can tell which locale formatted the report date.
            window = MakeWindow(TestEnvironment(&reporter, QLocale::c(), folder));
            window->setBeamCase(SmallCase());
            ReportContext context;
            context.settingsFolder = folder;
            context.reporter = &reporter;
            context.locale = QLocale(QLocale::Dutch, QLocale::Netherlands);
            // Messages are collected instead of shown, and the tests check that they stay empty or
            // hold exactly one text.
            context.showMessage = [this](const QString& text) { messages << text; };
            commands = new ReportCommands(*window, context);
        }
    };

private slots:
    void exportAsksTheTitleWritesThePdfAndRemembersTheTitle() {
        // With the standing responder removed, the DialogAnswer below answers the modal dialogs;
        // the responder is put back afterwards.
        guard_.reset();  // the dialogs are answered here
        Fixture f;
        const QString chosen = QString::fromStdString((f.folder / "beam").string());
        QString caption;
        // This chooser replaces Qt's save dialog and returns a path without an extension.
        f.commands->setFileChooser([&](const QString& c, const QString&) {
            caption = c;
            return chosen;
        });
        {
            DialogAnswer answer(QStringLiteral("Barn 12"), true);
            f.commands->exportPdf();
            // Only the title dialog appeared, because the file chooser took the save dialog's
            // place.
            QCOMPARE(answer.seen, QStringList{QStringLiteral("frmReportTitle")});
        }
        guard_ = std::make_unique<ModalResponder>();
        QCOMPARE(caption, QStringLiteral("Export the report as PDF"));
        QFile pdf(chosen + QStringLiteral(".pdf"));  // the extension is added
        QVERIFY(pdf.open(QIODevice::ReadOnly));
        QVERIFY(pdf.readAll().startsWith("%PDF"));
        // The project typed into the title dialog is read back from the settings folder.
        QCOMPARE(LoadTitleBlock(f.folder, &f.reporter).project, std::string("Barn 12"));
        QVERIFY(f.messages.isEmpty());
        QVERIFY(f.reporter.records.empty());
    }

    // The date opens as today's in the user's short form, also over a date an earlier version
    // remembered; one typed today is kept for the day.
    void theTitleDateIsTodaysInTheUsersLocale() {
        guard_.reset();
        Fixture f;
        ViewSettings earlier;
        // A date remembered from an earlier day must be ignored when the dialog opens.
        earlier.Set("report.date", "13-12-2020");  // as stored before dates were kept a day
        QVERIFY(StoreViewSettings(f.folder, earlier, &f.reporter));
        const QString chosen = QString::fromStdString((f.folder / "dated.pdf").string());
        f.commands->setFileChooser([&](const QString&, const QString&) { return chosen; });
        // Dutch short form, because the report context's locale is Dutch.
        const QString today = QLocale(QLocale::Dutch, QLocale::Netherlands)
                                  .toString(QDate::currentDate(), QLocale::ShortFormat);
        QString shown;
        {
            DialogAnswer answer(QStringLiteral("Barn 12"), true);
            f.commands->exportPdf();
            shown = answer.date;
        }
        guard_ = std::make_unique<ModalResponder>();
        QCOMPARE(shown, today);
        QCOMPARE(QString::fromStdString(LoadTitleBlock(f.folder, &f.reporter).date), today);
        {
            // The dialog in a US English locale fills an empty date with today's date, and a date
            // already given is kept exactly as typed.
            ReportTitleDialog dialog(kLanguageOffsetEnglish, nullptr,
                                     QLocale(QLocale::English, QLocale::UnitedStates));
            dialog.showTitle({"Barn 12", "", "", ""});
            QCOMPARE(Find<QLineEdit>(dialog, "txtDate")->text(),
                     QLocale(QLocale::English, QLocale::UnitedStates)
                         .toString(QDate::currentDate(), QLocale::ShortFormat));
            dialog.showTitle({"Barn 12", "", "", "1 March 2026"});
            QCOMPARE(Find<QLineEdit>(dialog, "txtDate")->text(), QStringLiteral("1 March 2026"));
        }
        QVERIFY(f.messages.isEmpty());
        QVERIFY(f.reporter.records.empty());
    }

    // Export PDF through Qt's own dialog: a report name typed without ".pdf" is asked about
    // before an existing report of the full name is replaced; No returns to the dialog.
    void exportAsksBeforeReplacingAReportTypedWithoutItsExtension_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("replace");
        // Each name gets a row where the existing file is kept and one where it is replaced;
        // "report.v2" checks that a dot inside the name is not taken for the extension.
        for (const bool replace : {false, true}) {
            const char* answer = replace ? ", replaced" : ", kept";
            QTest::addRow("report%s", answer) << "report" << replace;
            QTest::addRow("report.v2%s", answer) << "report.v2" << replace;
        }
    }

    void exportAsksBeforeReplacingAReportTypedWithoutItsExtension() {
        QFETCH(QString, typed);
        QFETCH(bool, replace);
        guard_.reset();
        Fixture f;
        const auto existing = f.folder / (typed.toStdString() + ".pdf");
        // The existing file is not a PDF, so a replacement shows as content starting with "%PDF".
        std::ofstream(existing) << "a colleague's report";
        // No file chooser is set, so Qt's own save dialog opens and SaveDialogAnswer answers it.
        SaveDialogAnswer answer;
        answer.typed = QString::fromStdString((f.folder / typed.toStdString()).string());
        answer.replace = replace;
        f.commands->exportPdf();
        guard_ = std::make_unique<ModalResponder>();
        // Answering No brings the save dialog back, which makes four windows seen instead of
        // three.
        QVERIFY2(answer.seen.size() == (replace ? 3 : 4), qPrintable(answer.seen.join(" | ")));
        QCOMPARE(answer.seen[1], QStringLiteral("dlgExportPdf"));
        // The replace question names the full file, with ".pdf" added.
        QVERIFY2(answer.seen[2].contains(typed + QStringLiteral(".pdf")),
                 qPrintable(answer.seen[2]));
        QFile pdf(QString::fromStdString(existing.string()));
        QVERIFY(pdf.open(QIODevice::ReadOnly));
        QCOMPARE(pdf.readAll().startsWith("%PDF"), replace);
        // No file is written under the bare name that was typed.
        QVERIFY(!std::filesystem::exists(f.folder / typed.toStdString()));
        QVERIFY(f.messages.isEmpty());
    }

    // The report is offered beside the open case file and under its name; for an untitled
    // window under a name in the window's language.
    void exportSuggestsTheCaseFilesName() {
        guard_.reset();
        Fixture f;
        // Each call cancels the save dialog and returns the path it suggested, so the suggestion
        // can be read both before and after a case file is opened.
        const auto suggestion = [&f] {
            SaveDialogAnswer answer;
            answer.cancel = true;
            f.commands->exportPdf();
            return answer.suggested;
        };
        // An untitled window in the C locale suggests "beam.pdf".
        QCOMPARE(QFileInfo(suggestion()).fileName(), QStringLiteral("beam.pdf"));
        const auto caseFile = f.folder / "bridge 7.v2.karvela";
        std::ofstream(caseFile) << CaseFileText(SmallCase(), {{}, '.'});
        QVERIFY(f.window->openCaseFile(QString::fromStdString(caseFile.string())));
        // Only the final ".karvela" is replaced, so "bridge 7.v2.karvela" becomes "bridge
        // 7.v2.pdf" in the same folder.
        QCOMPARE(suggestion(), QString::fromStdString((f.folder / "bridge 7.v2.pdf").string()));
        guard_ = std::make_unique<ModalResponder>();
    }

    void cancelInTheTitleDialogWritesNothing() {
        guard_.reset();
        Fixture f;
        // Records whether the chooser was ever called.
        bool asked = false;
        f.commands->setFileChooser([&](const QString&, const QString&) {
            asked = true;
            return QString::fromStdString((f.folder / "never.pdf").string());
        });
        {
            // Cancel ends the export before a file is asked for, so no file is written and no
            // title block is stored.
            DialogAnswer answer(QStringLiteral("Not kept"), false);
            f.commands->exportPdf();
        }
        guard_ = std::make_unique<ModalResponder>();
        QVERIFY(!asked);
        QVERIFY(!std::filesystem::exists(f.folder / "never.pdf"));
        QVERIFY(LoadTitleBlock(f.folder, &f.reporter).isEmpty());
    }

    // A place that cannot take the file: the user is told which file, and what stood there is
    // kept (a folder of that name, a file's name used as a folder).
    void aFailedWriteIsSaidAndKeepsWhatWasThere_data() {
        QTest::addColumn<QString>("kind");
        QTest::addRow("folder at the path") << "folder";
        QTest::addRow("parent is a file") << "parent";
    }

    void aFailedWriteIsSaidAndKeepsWhatWasThere() {
        QFETCH(QString, kind);
        // The guard stays in place because writePdf is called directly with an empty title block
        // and opens no title dialog.
        Fixture f;
        std::filesystem::path target;
        if (kind == QStringLiteral("folder")) {
            target = f.folder / "taken.pdf";
            std::filesystem::create_directories(target / "inside");
        } else {
            std::ofstream(f.folder / "plain.txt") << "kept";
            target = f.folder / "plain.txt" / "report.pdf";
        }
        // The failed write returns false and produces exactly one message naming the target.
        QVERIFY(!f.commands->writePdf(target, {}));
        QCOMPARE(f.messages.size(), 1);
        QVERIFY(f.messages[0].startsWith(QStringLiteral("The file could not be written:")));
        QVERIFY(f.messages[0].contains(QString::fromStdString(target.string())));
        if (kind == QStringLiteral("folder")) {
            QVERIFY(std::filesystem::is_directory(target / "inside"));
        } else {
            std::ifstream in(f.folder / "plain.txt");
            std::string kept;
            in >> kept;
            QCOMPARE(kept, std::string("kept"));
        }
    }

    void printPreviewShowsTheReportsPages() {
        guard_.reset();
        Fixture f;
        // Stays -1 unless a print preview is answered.
        int pages = -1;
        {
            // The title dialog is accepted with an empty project.
            DialogAnswer answer(QString(), true);
            f.commands->printPreview();
            pages = answer.previewPages;
            QCOMPARE(answer.seen, (QStringList{QStringLiteral("frmReportTitle"),
                                               QStringLiteral("frmPrintPreview")}));
        }
        guard_ = std::make_unique<ModalResponder>();
        // The failure message shows the page count the preview reported.
        QVERIFY2(pages >= 2, qPrintable(QString::number(pages)));
    }
};

KARVELA_GUI_TEST(ReportCommandsTest);

}  // namespace karvela::testing

#include "report_commands_test.moc"
