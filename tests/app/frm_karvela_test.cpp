/*
 * These tests drive the main window through its widgets as a user would, by clicking, retyping and
 * pasting text. They check the result labels, which of the results and no-results groups is shown,
 * and the window's beam state. CoreResults runs DoCalculations and FormatResults on the window's
 * own BeamState, so each label in kResultLabels can be compared with the core's text and tooltip
 * for the same field. Other tests set hand-calculated numbers or unusable input (X beyond L, a
 * negative X, overflow) and check how the window recovers.
 */
#include "app/frm_karvela.h"

#include <QCheckBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>

#include "analysis/result_format.h"
#include "app/picture_box.h"
#include "gui_test_registry.h"
#include "window_test_support.h"

namespace karvela::testing {

namespace {

// These stiffness values are typed by TypeStiffness; the hand calculation in the central-force
// test relies on them.
constexpr double kE = 2.1e11;  // Pa, steel
constexpr double kIx = 8e-6;   // m^4
constexpr double kZx = 1e-4;   // m^3

// The order must match the fields of FormatResults, since label f is compared with expected[f].
const char* const kResultLabels[kResultFieldCount] = {
    "lblDeflectionMaxResult", "lblMaxDeflectionPos", "lblSlopeMaxResult",
    "lblMaxRotationPos",      "lblMaxStressResult",  "lblMaxStressPos",
    "lblDeflectionXresult",   "lblSlopeXresult",     "lblStressXresult"};

// What the core gives for the window's state, as label texts.
std::array<FormattedResult, kResultFieldCount> CoreResults(const BeamState& state, char separator) {
    // The same decimal separator as the window is used, so the formatted label texts match
    // character for character.
    ScanResults results;
    ScanOptions options;
    options.decimalSeparator = separator;
    const ScanOutcome outcome = DoCalculations(state, results, options);
    if (!outcome.ok) {
        // A failed scan gives value-initialised entries rather than stale numbers.
        return {};
    }
    return FormatResults(results, state.slot[0].L, units::UnitSystem::SI, separator);
}

}  // namespace

class FrmKarvelaTest : public GuardedWindowTest {
    Q_OBJECT

private slots:
    void firstStartCalculatesWithTheDefaults() {
        RecordingReporter reporter;
        auto window = MakeWindow(&reporter);
        QCOMPARE(window->objectName(), QStringLiteral("frmKarvela"));
        // The trailing space is part of the expected title.
        QCOMPARE(window->windowTitle(), QStringLiteral("Karvela 1.0.2 "));
        QVERIFY(Find<QRadioButton>(*window, "optCantFree")->isChecked());
        QCOMPARE(window->beamState().LoadCase1, 701);
        QCOMPARE(Find<QLineEdit>(*window, "txtLength1")->text(), QStringLiteral("200"));
        QCOMPARE(Find<QLineEdit>(*window, "txtXcoordinaat")->text(), QStringLiteral("10"));
        QCOMPARE(Find<QLineEdit>(*window, "txtLoad1_0")->text(), QStringLiteral("8"));
        QCOMPARE(Find<QLabel>(*window, "lblLfixed_0")->text(), QStringLiteral("200"));
        QCOMPARE(window->beamState().slot[0].P, 8.0);
        // The 200 shown in the box is held in the state as 0.2, consistent with millimetres
        // converted to metres.
        QCOMPARE(window->beamState().slot[2].L, 0.2);
        // Steel of 210 GPa and the first shape, a 20 x 5 mm rectangle: results at once.
        QCOMPARE(window->beamState().E, 210e9);
        QCOMPARE(window->crossSectionValues().iUserCrossSection, 1);
        // Worked value: 0.020 x 0.005^3 / 12 = 2.08e-10 m^4, the rectangle's second moment.
        QCOMPARE(window->beamState().Ix, 0.020 * 0.005 * 0.005 * 0.005 / 12.0);
        QVERIFY(window->formLoaded());
        QVERIFY(!Find<QGroupBox>(*window, "framResults")->isHidden());
        QVERIFY(!Find<QLabel>(*window, "lblDeflectionMaxResult")->text().isEmpty());
        for (const char* name : {"framCrossSection", "framMaterial", "framUnitSelection"}) {
            QVERIFY(Find<QGroupBox>(*window, name) != nullptr);
        }
        QCOMPARE(Find<QGroupBox>(*window, "framUnitSelection")->title(), QStringLiteral("Units"));
        QCOMPARE(window->width(), 865);
        QVERIFY(reporter.records.empty());
    }

    void resultsAgreeWithTheCoreScan_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("length");
        QTest::addColumn<QString>("force");
        QTest::addColumn<bool>("threeLoads");
        // The rows cover a point and a comma locale, a fractional length and a negative force, and
        // one load against three.
        QTest::newRow("point decimal, one load") << "en_US"
                                                 << "2000"
                                                 << "1000" << false;
        QTest::newRow("comma decimal, one load") << "nl_NL"
                                                 << "1500,5"
                                                 << "-250,25" << false;
        QTest::newRow("three loads") << "en_US"
                                     << "3000"
                                     << "1200" << true;
    }

    void resultsAgreeWithTheCoreScan() {
        QFETCH(QString, locale);
        QFETCH(QString, length);
        QFETCH(QString, force);
        QFETCH(bool, threeLoads);
        RecordingReporter reporter;
        auto window = MakeWindow(&reporter, QLocale(locale));
        // The separator comes from the locale, so the core formats numbers the way the window
        // does.
        const char separator = WindowEnvironment::DecimalSeparatorOf(QLocale(locale));
        QTest::mouseClick(Find<QRadioButton>(*window, "optSimpleSimple"), Qt::LeftButton);
        // On a simply supported beam the first picture selects load case 901.
        QTest::mouseClick(Find<PictureBox>(*window, "picLoadScroll1_0"), Qt::LeftButton);
        QCOMPARE(window->beamState().LoadCase1, 901);
        Retype(Find<QLineEdit>(*window, "txtLength1"), length);
        Retype(Find<QLineEdit>(*window, "txtA1_0"), "700");
        Retype(Find<QLineEdit>(*window, "txtLoad1_0"), force);
        Retype(Find<QLineEdit>(*window, "txtXcoordinaat"), "500");
        if (threeLoads) {
            // Loads 2 and 3 are switched on, and a picture is chosen for each before their values
            // are typed.
            Find<QCheckBox>(*window, "chkAddLoad2")->click();
            Find<QCheckBox>(*window, "chkAddLoad3")->click();
            QTest::mouseClick(Find<PictureBox>(*window, "picLoadScroll2_2"), Qt::LeftButton);
            QTest::mouseClick(Find<PictureBox>(*window, "picLoadScroll3_3"), Qt::LeftButton);
            Retype(Find<QLineEdit>(*window, "txtLoad1_1"), "300");
            Retype(Find<QLineEdit>(*window, "txtLoad1_2"), "2");
        }
        // The stiffness is typed last, after every load is set.
        TypeStiffness(*window, kE, kIx, kZx, separator);

        QVERIFY(!Find<QGroupBox>(*window, "framResults")->isHidden());
        // The expected texts come from the window's own BeamState, so this checks the display path
        // and not the parsing of input.
        const auto expected = CoreResults(window->beamState(), separator);
        for (int f = 0; f < kResultFieldCount; ++f) {
            const QLabel* label = Find<QLabel>(*window, kResultLabels[f]);
            QCOMPARE(label->text(), QString::fromStdString(expected[f].label));
            QCOMPARE(label->toolTip(), QString::fromStdString(expected[f].tooltip));
        }
        QCOMPARE(Find<QLabel>(*window, "lblDeflectionMaxResultUnit")->text(), QStringLiteral("mm"));
        QCOMPARE(Find<QLabel>(*window, "lblStressUnit")->text(), QStringLiteral("MPa"));
    }

    // A central force on a simple beam: P L^3 / (48 E I) under the load.
    void centralForceDeflectsAsTheHandbookSays() {
        RecordingReporter reporter;
        auto window = MakeWindow(&reporter);
        QTest::mouseClick(Find<QRadioButton>(*window, "optSimpleSimple"), Qt::LeftButton);
        QTest::mouseClick(Find<PictureBox>(*window, "picLoadScroll1_0"), Qt::LeftButton);
        Retype(Find<QLineEdit>(*window, "txtLength1"), "2000");
        Retype(Find<QLineEdit>(*window, "txtA1_0"), "1000");
        Retype(Find<QLineEdit>(*window, "txtLoad1_0"), "1000");
        TypeStiffness(*window, kE, kIx, kZx);
        // 1000 N x 8 m^3 / (48 x 2.1e11 Pa x 8e-6 m^4) = 0.0992 mm; Mmax = 500 N.m gives 5 MPa.
        QCOMPARE(Find<QLabel>(*window, "lblDeflectionMaxResult")->text(),
                 QStringLiteral(" 0.0992"));
        // The leading space belongs to the label text; 1000 mm is midspan of the 2000 mm beam.
        QCOMPARE(Find<QLabel>(*window, "lblMaxDeflectionPos")->text(), QStringLiteral(" 1000"));
        // Worked value: Mmax = P L / 4 = 1000 x 2 / 4 = 500 N.m, and 500 / 1e-4 m^3 = 5e6 Pa.
        QCOMPARE(Find<QLabel>(*window, "lblMaxStressResult")->text(), QStringLiteral(" 5.00"));
    }

    void noResultsSayWhy() {
        RecordingReporter reporter;
        auto window = MakeWindow(&reporter);
        TypeStiffness(*window, kE, kIx, kZx);
        QVERIFY(!Find<QGroupBox>(*window, "framResults")->isHidden());
        // With the default length of 200, X = 300 lies beyond the beam, so the results are hidden
        // and their labels cleared.
        Retype(Find<QLineEdit>(*window, "txtXcoordinaat"), "300");
        QCOMPARE(Find<QLabel>(*window, "lblNoResults")->text(),
                 QStringLiteral("See load case 1:  X > L"));
        QVERIFY(Find<QGroupBox>(*window, "framResults")->isHidden());
        QVERIFY(Find<QLabel>(*window, "lblDeflectionMaxResult")->text().isEmpty());
        Retype(Find<QLineEdit>(*window, "txtXcoordinaat"), "100");
        QVERIFY(!Find<QGroupBox>(*window, "framResults")->isHidden());
        // The fixed-fixed choice has no load case chosen yet, which gives its own reason text.
        QTest::mouseClick(Find<QRadioButton>(*window, "optCantCant"), Qt::LeftButton);
        QCOMPARE(Find<QLabel>(*window, "lblNoResults")->text(),
                 QStringLiteral("No load case selected"));
    }

    // A failed evaluation shows its message, and the next input recalculates as usual.
    void aFailedEvaluationDoesNotStopRecalculating() {
        RecordingReporter reporter;
        auto window = MakeWindow(&reporter);
        TypeStiffness(*window, kE, kIx, kZx);
        // Only a pasted text can give a negative Y.
        Find<QLineEdit>(*window, "txtXcoordinaat")->setText(QStringLiteral("-5"));
        QVERIFY(Find<QGroupBox>(*window, "framResults")->isHidden());
        QVERIFY(Find<QLabel>(*window, "lblNoResults")->text().startsWith("Error in calculation"));
        // A failed evaluation must leave the window loaded, so later input still recalculates.
        QVERIFY(window->formLoaded());
        Retype(Find<QLineEdit>(*window, "txtXcoordinaat"), "50");
        QVERIFY(!Find<QGroupBox>(*window, "framResults")->isHidden());
        QVERIFY(!Find<QLabel>(*window, "lblDeflectionMaxResult")->text().isEmpty());
    }

    // A message shown from inside a scan lets the user type; that input waits for the scan to
    // end and is calculated after it, never inside it.
    void anInputDuringAScanIsCalculatedAfterIt() {
        // The reporter records every report and, on the first one, types 40 into the X box from
        // inside Report. The flag nested becomes true only if Report is entered again while it is
        // still running.
        struct TypingReporter : RecordingReporter {
            void Report(const ErrorRecord& record) override {
                RecordingReporter::Report(record);
                nested = nested || reporting;
                reporting = true;
                if (records.size() == 1) {
                    box->setText(QStringLiteral("40"));
                }
                reporting = false;
            }
            QLineEdit* box = nullptr;
            bool reporting = false;
            bool nested = false;
        } reporter;
        auto window = MakeWindow(&reporter);
        reporter.box = Find<QLineEdit>(*window, "txtXcoordinaat");
        // 1e16 N on an EI of 1e-308 N.m^2: the deflection overflows.
        Find<QLineEdit>(*window, "txtLoad1_0")->setText(QStringLiteral("9999999999999999"));
        TypeStiffness(*window, 1e-300, 1e-8, 1e-4);
        // Two records: the typed 40 was calculated after the first report returned and overflowed
        // again. X = 0.04 shows that the 40 was taken in, and nested shows it was not taken in
        // inside the first report.
        QCOMPARE(reporter.records.size(), std::size_t{2});
        QVERIFY(!reporter.nested);
        QCOMPARE(window->beamState().slot[0].X, 0.04);
        QVERIFY(Find<QGroupBox>(*window, "framResults")->isHidden());
    }

    void escapeInABoxAndExitCloseTheWindow() {
        RecordingReporter reporter;
        auto window = MakeWindow(&reporter);
        // The window must be active before the Escape key can reach the focused box.
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        auto* box = Find<QLineEdit>(*window, "txtLoad1_0");
        box->setFocus();
        QTest::keyClick(box, Qt::Key_Escape);
        QVERIFY(!window->isVisible());

        // A second window is made because the first one has already been closed.
        auto second = MakeWindow(&reporter);
        QTest::mouseClick(Find<QPushButton>(*second, "cmdExit"), Qt::LeftButton);
        QVERIFY(!second->isVisible());
    }

    void windowIsCentredOnTheWorkArea() {
        RecordingReporter reporter;
        auto window = MakeWindow(&reporter);
        const QRect frame = window->frameGeometry();
        // The centre of the frame must lie within 2 pixels of the test environment's work-area
        // centre at (640, 400).
        QVERIFY(qAbs(frame.center().x() - 640) <= 2);
        QVERIFY(qAbs(frame.center().y() - 400) <= 2);
    }

    // Renders the window so a person can look at it: test-output/frmKarvela.png.
    void rendersToAPicture() {
        RecordingReporter reporter;
        auto window = MakeWindow(&reporter);
        QTest::mouseClick(Find<QRadioButton>(*window, "optSimpleSimple"), Qt::LeftButton);
        QTest::mouseClick(Find<PictureBox>(*window, "picLoadScroll1_3"), Qt::LeftButton);
        Find<QCheckBox>(*window, "chkAddLoad2")->click();
        QTest::mouseClick(Find<PictureBox>(*window, "picLoadScroll2_2"), Qt::LeftButton);
        // The scroll bar moves load 2's picture strip so that picture 3 becomes a different case.
        Find<QScrollBar>(*window, "VScrollLoad2")->setValue(6);
        QTest::mouseClick(Find<PictureBox>(*window, "picLoadScroll2_3"), Qt::LeftButton);
        Find<QCheckBox>(*window, "chkAddLoad3")->click();
        TypeStiffness(*window, kE, kIx, kZx);
        // The output folder is created if it is missing, so save does not fail on a fresh
        // checkout.
        QVERIFY(QDir().mkpath(QStringLiteral(KARVELA_TEST_OUTPUT_DIR)));
        const QString path = QStringLiteral(KARVELA_TEST_OUTPUT_DIR "/frmKarvela.png");
        QVERIFY(window->grab().save(path));
    }

    // A number that cannot be calculated with (in base units it leaves a double's range) shows
    // no results, with a message saying which, never the results of the inputs before it. Typing
    // cannot make such a number (no "e" key); a paste once did, a settings file still can.
    void anUnusableNumberShowsNoResults() {
        RecordingReporter reporter;
        auto window = MakeWindow(&reporter);
        const auto* results = Find<QGroupBox>(*window, "framResults");
        const auto* noResults = Find<QGroupBox>(*window, "framNoResults");
        const auto* reason = Find<QLabel>(*window, "lblNoResults");
        QVERIFY(!results->isHidden());
        auto* modulus = Find<QLineEdit>(*window, "txtEmod");
        // Scaled to base units, 1e308 leaves a double's range, so the results group must give way
        // to the no-results group and its reason.
        modulus->setText(QStringLiteral("1e308"));
        QVERIFY(results->isHidden() && !noResults->isHidden());
        QCOMPARE(reason->text(),
                 QStringLiteral("The number 1e308 is too large to calculate with. Type a smaller "
                                "value."));
        QVERIFY(Find<QLabel>(*window, "lblDeflectionMaxResult")->text().isEmpty());
        // Typing a usable modulus brings the results back and hides the reason.
        Retype(modulus, QStringLiteral("210"));
        QVERIFY(!results->isHidden() && noResults->isHidden());

        // A distributed load of 1e308 N/mm once became 0 in silence.
        Find<QScrollBar>(*window, "VScrollLoad1")->setValue(1);
        QTest::mouseClick(Find<PictureBox>(*window, "picLoadScroll1_3"), Qt::LeftButton);
        QCOMPARE(window->beamState().LoadCase1, 705);
        auto* load = Find<QLineEdit>(*window, "txtLoad1_0");
        Retype(load, QStringLiteral("2"));
        QVERIFY(!results->isHidden());
        // 1e308 N/mm must now hide the results with a reason naming the number, instead of being
        // calculated as 0.
        load->setText(QStringLiteral("1e308"));
        QVERIFY(results->isHidden() && !noResults->isHidden());
        QVERIFY(reason->text().contains(QStringLiteral("1e308")));
        Retype(load, QStringLiteral("2"));
        QVERIFY(!results->isHidden());
    }
};

KARVELA_GUI_TEST(FrmKarvelaTest);

}  // namespace karvela::testing

#include "frm_karvela_test.moc"
