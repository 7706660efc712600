// The report's menu commands of the main window, reached through the menu bar's actions.
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QProcess>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>

#include "app/report_commands.h"
#include "app/report_source.h"
#include "app/report_title_dialog.h"
#include "gui_test_registry.h"
#include "i18n/string_table.h"
#include "report_dialog_answer.h"
#include "window_test_support.h"

namespace karvela::testing {

namespace {

// The names of the checks a report ran, as karvela-calc names them, from its "Checks" section.
QStringList ReportedChecks(const ReportDocument& document, int language) {
    // Headings and row names are loaded in the report's own language, so the comparison holds
    // whatever language the window shows.
    const auto text = [language](int id) { return std::string(LoadString(id, language)); };
    QStringList checks;
    for (const ReportSection& section : document.sections) {
        // Only the section headed with the Checks string is read; every other section is skipped.
        if (section.heading != text(kStringReportChecks)) {
            continue;
        }
        for (const std::vector<std::string>& row : section.rows) {
            // A row with fewer than two cells, or whose second cell says not checked, is skipped,
            // so a limit left out of the file adds no name here.
            if (row.size() < 2 || row[1] == text(kStringReportNotChecked)) {
                continue;
            }
            // Names are appended in the report's row order, and QStringList comparison is
            // order-sensitive, so the report must list stress before deflection to match the
            // expected lists.
            if (row[0] == text(kStringReportStressCheck)) {
                checks << QStringLiteral("stress");
            } else if (row[0] == text(kStringReportDeflectionCheck)) {
                checks << QStringLiteral("deflection");
            }
        }
    }
    return checks;
}

}  // namespace

// Each test that meets a modal dialog first drops guard_, lets a scoped DialogAnswer answer the
// dialogs while the menu action runs, and installs a fresh ModalResponder only after that scope
// has closed.
class FrmKarvelaReportTest : public GuardedWindowTest {
    Q_OBJECT

private slots:
    // One file, one verdict: karvela-calc and the report the window prints of a case file run the
    // same checks and reach the same utilisations and verdicts. The shipped propped cantilever
    // (IPE 180 A, 6 m, 12 kN at 2 m and 5 kN/m) as shipped, at 355 MPa, and with its limits left
    // out: a limit the file leaves out is checked nowhere. By karvela-calc's numbers the stress
    // is 298 MPa and the deflection 1.135 times L/300.
    void aCaseFileIsCheckedAsKarvelaCalcChecksIt() {
        // name is the failure trace; change edits the parsed case before it is written; checks is
        // the expected list of check names in order; passes is the expected verdict.
        struct Row {
            const char* name;
            std::function<void(QJsonObject&)> change;
            QStringList checks;
            bool passes;
        };
        // QJsonObject::toObject returns a copy, so each nested object is edited and written back
        // level by level. The limit goes into both check.sigmaAllow in pascals and the window's
        // material box as typed text, so both readers of the file see the same value.
        const auto stress = [](QJsonObject& file, double pascal, const char* typed) {
            QJsonObject check = file[QStringLiteral("check")].toObject();
            check[QStringLiteral("sigmaAllow")] = pascal;
            file[QStringLiteral("check")] = check;
            QJsonObject window = file[QStringLiteral("window")].toObject();
            QJsonObject material = window[QStringLiteral("material")].toObject();
            material[QStringLiteral("maxStress")] = QString::fromLatin1(typed);
            window[QStringLiteral("material")] = material;
            file[QStringLiteral("window")] = window;
        };
        // With deflectionLimit removed, only the stress check remains for both karvela-calc and
        // the report.
        const auto withoutLimit = [](QJsonObject& file) {
            QJsonObject check = file[QStringLiteral("check")].toObject();
            check.remove(QStringLiteral("deflectionLimit"));
            file[QStringLiteral("check")] = check;
        };
        const QStringList both{QStringLiteral("stress"), QStringLiteral("deflection")};
        // Worked verdicts from the figures above: at 355 MPa stress uses 298/355 = 0.84 but
        // deflection uses 1.135, so the case still fails. Without the deflection limit only 0.84
        // remains and it passes. With no check section nothing is checked, which counts as
        // passing.
        const Row rows[] = {
            {"as shipped", [](QJsonObject&) {}, both, false},
            {"355 MPa", [&](QJsonObject& f) { stress(f, 355e6, "355"); }, both, false},
            {"355 MPa, no deflection limit",
             [&](QJsonObject& f) {
                 stress(f, 355e6, "355");
                 withoutLimit(f);
             },
             {QStringLiteral("stress")},
             true},
            // The window's box still holds 235: the calculated case decides, as for every value.
            {"no check", [](QJsonObject& f) { f.remove(QStringLiteral("check")); }, {}, true},
        };
        QFile shipped(QStringLiteral(KARVELA_EXAMPLES_DIR "/propped_cantilever.karvela"));
        QVERIFY(shipped.open(QIODevice::ReadOnly));
        const QJsonObject example = QJsonDocument::fromJson(shipped.readAll()).object();
        // An empty object here means the example did not parse as a JSON object.
        QVERIFY(!example.isEmpty());

        RecordingReporter reporter;
        const std::filesystem::path folder = ScratchFolder();
        // One window serves every row; each row overwrites the same case.karvela with Truncate and
        // opens it again.
        auto window = MakeWindow(TestEnvironment(&reporter, QLocale::c(), folder));
        for (const Row& row : rows) {
            const QString trace = QString::fromLatin1(row.name);
            // Each row starts from a fresh copy of the example, so one row's edits never carry
            // into the next.
            QJsonObject file = example;
            row.change(file);
            const QString path = QString::fromStdString((folder / "case.karvela").string());
            QFile written(path);
            QVERIFY(written.open(QIODevice::WriteOnly | QIODevice::Truncate));
            written.write(QJsonDocument(file).toJson());
            written.close();

            // karvela-calc gets up to 30 seconds; on a nonzero exit its standard error becomes the
            // failure message.
            QProcess calc;
            calc.start(QStringLiteral(KARVELA_CALC_PATH), {path});
            QVERIFY(calc.waitForFinished(30000));
            QVERIFY2(calc.exitCode() == 0, qPrintable(calc.readAllStandardError()));
            const QJsonObject answer =
                QJsonDocument::fromJson(calc.readAllStandardOutput()).object();
            QVERIFY2(answer[QStringLiteral("ok")].toBool(), qPrintable(trace));
            QStringList calcChecks;
            for (const QJsonValue& name : answer[QStringLiteral("checks")].toArray()) {
                calcChecks << name.toString();
            }
            // A missing "passes" field reads as true, the same as a case with nothing checked.
            const bool calcPasses = answer[QStringLiteral("passes")].toBool(true);

            QVERIFY2(window->openCaseFile(path), qPrintable(trace));
            guard_->takeMessages();  // a material this list lacks is said, and beside the point
            // The report is gathered with '.' as decimal separator, matching the C locale the
            // window was made with.
            const auto report = GatherWindowReport(*window, {}, '.');
            QVERIFY2(report->source.resultsShown && report->source.check, qPrintable(trace));
            const int language = report->source.shown.languageOffset;
            const DesignCheck& check = *report->source.check;

            // Both lists are compared with the row's expectation rather than only with each other,
            // so a fault shared by both sides still shows.
            QCOMPARE(ReportedChecks(report->document, language), row.checks);
            QCOMPARE(calcChecks, row.checks);
            const QJsonObject utilisation = answer[QStringLiteral("utilisation")].toObject();
            // For each utilisation, presence must agree: a value in the report exactly when
            // karvela-calc gives a number.
            for (const auto& [name, value] :
                 {std::pair{"stress", check.stressUtilisation},
                  std::pair{"deflection", check.deflectionUtilisation}}) {
                const QJsonValue calcValue = utilisation[QLatin1String(name)];
                QCOMPARE(value.has_value(), calcValue.isDouble());
                if (value) {
                    // The tolerance is relative: for 0.84 the values may differ by at most
                    // 8.4e-10.
                    QVERIFY2(std::fabs(*value - calcValue.toDouble()) <= 1e-9 * *value,
                             qPrintable(trace + QLatin1Char(' ') + QLatin1String(name)));
                }
            }
            QCOMPARE(calcPasses, row.passes);
            QCOMPARE(check.passes(), calcPasses);
            // The verdict text is looked up in the report's language and may appear anywhere in
            // the document text.
            const std::string verdict = std::string(
                LoadString(calcPasses ? kStringReportPasses : kStringReportFails, language));
            QVERIFY2(ReportDocumentText(report->document).find(verdict) != std::string::npos,
                     qPrintable(trace));
        }
        // Across all four rows nothing may have been reported as an error.
        QVERIFY(reporter.records.empty());
    }

    void exportPdfFromTheMenuWritesTheChosenFile() {
        guard_.reset();
        RecordingReporter reporter;
        const std::filesystem::path folder = ScratchFolder();
        auto window = MakeWindow(TestEnvironment(&reporter, QLocale::c(), folder));
        const QString chosen = QString::fromStdString((folder / "report.pdf").string());
        // The file chooser is replaced so no file dialog opens; it always returns report.pdf in
        // the scratch folder.
        window->reportCommands()->setFileChooser(
            [&chosen](const QString&, const QString&) { return chosen; });
        auto* action = window->findChild<QAction*>(QStringLiteral("mnuFileExportPdf"));
        QVERIFY(action != nullptr);
        {
            // The answer types the project name into the title dialog; exactly that one dialog
            // must be seen.
            DialogAnswer answer(QStringLiteral("Barn 12"));
            action->trigger();
            QCOMPARE(answer.seen, QStringList{QStringLiteral("frmReportTitle")});
        }
        guard_ = std::make_unique<ModalResponder>();
        // The title typed in the dialog must have been stored in the folder, and the PDF must
        // exceed 1000 bytes.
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
        // The count starts at -1, so a preview that never opened shows -1 in the failure message.
        int pages = -1;
        {
            DialogAnswer answer{QString()};
            action->trigger();
            // The page count is read inside the scope, before the answer object that captured it
            // is destroyed.
            pages = answer.previewPages;
        }
        guard_ = std::make_unique<ModalResponder>();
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
        guard_ = std::make_unique<ModalResponder>();
        // The title dialog comes first and the print dialog second.
        QCOMPARE(seen, (QStringList{QStringLiteral("frmReportTitle"), QStringLiteral("frmPrint")}));
    }
};

KARVELA_GUI_TEST(FrmKarvelaReportTest);

}  // namespace karvela::testing

#include "frm_karvela_report_test.moc"
