/*
 * Drives the main window through its unit radio buttons and checks what each switch does to the
 * beam. Typed texts stay as they are and are read again in the new units. Modulus and strength
 * boxes are converted and rounded. Section and profile results are shown in the new units, and the
 * force unit scales typed forces. Each test builds a fresh window with a recording reporter, sets
 * inputs the way a user would, clicks a unit button and compares box texts, labels and the
 * window's beam state.
 */
#include "app/unit_selection_panel.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

#include "app/picture_box.h"
#include "gui_test_registry.h"
#include "window_test_support.h"

namespace karvela::testing {

namespace {

// Returns the text of the control with that name, whether it is an editable box or a label. Boxes
// are searched first, so a name used by both resolves to the box.
QString Text(const FrmKarvela& window, const char* name) {
    if (auto* box = window.findChild<QLineEdit*>(QString::fromLatin1(name))) {
        return box->text();
    }
    return Find<QLabel>(window, QString::fromLatin1(name))->text();
}

}  // namespace

class UnitSelectionPanelTest : public GuardedWindowTest {
    Q_OBJECT

private slots:
    // Each switch reads every box again in the new units and only then recalculates: one scan,
    // never one with some loads converted and others not.
    void aSwitchRecalculatesOnce_data() {
        QTest::addColumn<QStringList>("clicks");
        QTest::newRow("SI to Imperial") << QStringList{"optImperial"};
        QTest::newRow("Imperial to SI") << QStringList{"optImperial", "optSI"};
        QTest::newRow("N to kN") << QStringList{"optKiloNewton"};
        QTest::newRow("kN to N") << QStringList{"optKiloNewton", "optNewton"};
    }

    void aSwitchRecalculatesOnce() {
        QFETCH(QStringList, clicks);
        RecordingReporter reporter;
        auto window = MakeWindow(&reporter);
        // Sets up three loads on a simple beam and a fixed-mode stiffness, so a scan has values in
        // every converted box and can produce results.
        QTest::mouseClick(Find<QRadioButton>(*window, "optSimpleSimple"), Qt::LeftButton);
        QTest::mouseClick(Find<PictureBox>(*window, "picLoadScroll1_0"), Qt::LeftButton);
        Find<QCheckBox>(*window, "chkAddLoad2")->click();
        Find<QCheckBox>(*window, "chkAddLoad3")->click();
        QTest::mouseClick(Find<PictureBox>(*window, "picLoadScroll2_2"), Qt::LeftButton);
        QTest::mouseClick(Find<PictureBox>(*window, "picLoadScroll3_3"), Qt::LeftButton);
        Retype(Find<QLineEdit>(*window, "txtLoad1_0"), "1000");
        Retype(Find<QLineEdit>(*window, "txtLoad1_1"), "300");
        Retype(Find<QLineEdit>(*window, "txtLoad1_2"), "2");
        TypeStiffness(*window, 210e9, 1e-6, 1e-5);
        // Every click but the last sets the starting units before the spy exists, so only the
        // final switch's recalculations are counted.
        for (int c = 0; c + 1 < clicks.size(); ++c) {
            Find<QRadioButton>(*window, clicks[c])->click();
        }
        QSignalSpy scans(window.get(), &FrmKarvela::recalculated);
        Find<QRadioButton>(*window, clicks.last())->click();
        QCOMPARE(scans.count(), 1);
        // The visible results frame shows that the single scan produced results.
        QVERIFY(!Find<QGroupBox>(*window, "framResults")->isHidden());
    }

    void typedNumbersAreReadAgainInTheNewUnits() {
        RecordingReporter reporter;
        auto window = MakeWindow(&reporter);
        // The first-start length of 0.2 m shows as 200 in the mm box. After the switch the same
        // text 200 is read as inches: 200 × 0.0254 = 5.08 m.
        QCOMPARE(window->beamState().slot[0].L, 0.2);
        Find<QRadioButton>(*window, "optImperial")->click();
        QCOMPARE(window->beamState().slot[0].L, 200 * 0.0254);
        QCOMPARE(Text(*window, "txtLength1"), QStringLiteral("200"));
        QCOMPARE(Text(*window, "lblUnitDim_13"), QStringLiteral("in"));
        QCOMPARE(Text(*window, "lblUnitDim_0"), QStringLiteral("in"));
        QCOMPARE(Text(*window, "lblUnitMpa_0"), QStringLiteral("ksi"));
        QCOMPARE(Text(*window, "lblUnitMpa_1"), QStringLiteral("psi"));
        QCOMPARE(Find<QRadioButton>(*window, "optNewton")->text(), QStringLiteral("Lbf"));
        QCOMPARE(Find<QRadioButton>(*window, "optKiloNewton")->text(), QStringLiteral("&kLbf"));
    }

    void typedModulusIsConvertedAsAWholeNumber_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("imperial");
        QTest::addColumn<QString>("back");
        // Each row gives the typed GPa text, the ksi text expected after the switch and the GPa
        // text after switching back. 210 GPa is 210e9 / 6.894757e6 ≈ 30458 ksi and comes back as
        // 210. 70.3 GPa becomes 10196 ksi, whose whole-number conversion brings it back as 70, not
        // 70.3.
        QTest::newRow("210") << "210"
                             << "30458"
                             << "210";
        QTest::newRow("70.3") << "70.3"
                              << "10196"
                              << "70";
    }

    void typedModulusIsConvertedAsAWholeNumber() {
        QFETCH(QString, typed);
        QFETCH(QString, imperial);
        QFETCH(QString, back);
        RecordingReporter reporter;
        auto window = MakeWindow(&reporter);
        Retype(Find<QLineEdit>(*window, "txtEmod"), typed);
        Retype(Find<QLineEdit>(*window, "txtMaxStress"), "255");
        Find<QRadioButton>(*window, "optImperial")->click();
        QCOMPARE(Text(*window, "txtEmod"), imperial);
        // 255 MPa is 255e6 / 6894.757 ≈ 36984.6 psi, shown rounded to 36985; switching back gives
        // 255 again.
        QCOMPARE(Text(*window, "txtMaxStress"), QStringLiteral("36985"));
        // The beam's modulus follows the rounded ksi text, not the exact converted GPa value.
        QCOMPARE(window->beamState().E, imperial.toDouble() * units::kKsi);
        Find<QRadioButton>(*window, "optSI")->click();
        QCOMPARE(Text(*window, "txtEmod"), back);
        QCOMPARE(Text(*window, "txtMaxStress"), QStringLiteral("255"));
    }

    void listedMaterialIsShownFromTheList() {
        RecordingReporter reporter;
        auto window = MakeWindow(&reporter);
        auto* list = Find<QListWidget>(*window, "listMat");
        const auto found = list->findItems("Aluminum, 6061-T6 HV=107", Qt::MatchExactly);
        QVERIFY(!found.isEmpty());
        ClickRow(list, list->row(found.first()));
        // A material picked from the list is shown from the list's own values in each system, not
        // by converting the box text. So switching back restores 68.9 and 240 exactly rather than
        // rounded whole numbers.
        Find<QRadioButton>(*window, "optImperial")->click();
        QCOMPARE(Text(*window, "txtEmod"), QStringLiteral("9993"));
        QCOMPARE(Text(*window, "txtMaxStress"), QStringLiteral("34809"));
        Find<QRadioButton>(*window, "optSI")->click();
        QCOMPARE(Text(*window, "txtEmod"), QStringLiteral("68.9"));
        QCOMPARE(Text(*window, "txtMaxStress"), QStringLiteral("240"));
    }

    void sectionsAreShownInTheNewUnits() {
        RecordingReporter reporter;
        auto window = MakeWindow(&reporter);
        Retype(Find<QLineEdit>(*window, "txtDim1UD"), "100");
        Retype(Find<QLineEdit>(*window, "txtDim2UD"), "200");
        Find<QRadioButton>(*window, "optImperial")->click();
        // The same numbers now in inches: 100 x 200 in.
        Find<QRadioButton>(*window, "optSI")->click();
        // With the texts read in mm again, a 100 × 200 rectangle gives Ix = 100 × 200³ / 12 ≈
        // 6.667e7 mm⁴, shown as 6667 in cm⁴.
        QCOMPARE(Text(*window, "lblIxResult"), QStringLiteral(" 6667"));
        Find<QRadioButton>(*window, "optImperial")->click();
        // The same size typed in inches, 3.937 × 7.874, gives Ix = 3.937 × 7.874³ / 12 ≈ 160.17
        // in⁴. The label shows it rounded and the tooltip with two decimals.
        Retype(Find<QLineEdit>(*window, "txtDim1UD"), QString::number(100 / 25.4, 'g', 12));
        Retype(Find<QLineEdit>(*window, "txtDim2UD"), QString::number(200 / 25.4, 'g', 12));
        QCOMPARE(Text(*window, "lblIxResult"), QStringLiteral(" 160"));
        QCOMPARE(Find<QLabel>(*window, "lblIxResult")->toolTip(), QStringLiteral(" 160.17"));
        QCOMPARE(Text(*window, "lblIxUnit"), QStringLiteral("in"));

        Find<QRadioButton>(*window, "optStandardProf")->click();
        ClickRow(Find<QListWidget>(*window, "listStandardProfiles"), 1);
        ClickRow(Find<QListWidget>(*window, "listSPdim"), 0);
        // These are the profile's dimensions and Ix in inches: 3.94 and 3.78 in are 100 and 96 mm,
        // and 349 cm⁴ is 349e4 / 25.4⁴ ≈ 8.38 in⁴.
        const char* imperial[][2] = {{"lblDimValue2SP", " 3.94"},  {"lblDimValue3SP", " 3.78"},
                                     {"lblDimValue4SP", " 0.197"}, {"lblDimValue5SP", " 0.315"},
                                     {"lblIxSP", " 8.38"},         {"lblUnitDim_21", "in"}};
        for (const auto& [name, text] : imperial) {
            QCOMPARE(Text(*window, name), QString::fromLatin1(text));
        }
        Find<QRadioButton>(*window, "optSI")->click();
        QCOMPARE(Text(*window, "lblDimValue3SP"), QStringLiteral(" 96"));
        QCOMPARE(Text(*window, "lblIxSP"), QStringLiteral(" 349"));
        // Ix in the beam state is in m⁴: 349 cm⁴ × 1e-8 = 349e-8.
        QCOMPARE(window->beamState().Ix, 349e-8);
    }

    void largeForceUnitMultipliesTypedForces() {
        RecordingReporter reporter;
        auto window = MakeWindow(&reporter);
        QTest::mouseClick(Find<QRadioButton>(*window, "optSimpleSimple"), Qt::LeftButton);
        QTest::mouseClick(Find<PictureBox>(*window, "picLoadScroll1_0"), Qt::LeftButton);
        Retype(Find<QLineEdit>(*window, "txtLoad1_0"), "5");
        QCOMPARE(window->beamState().slot[0].P, 5.0);
        QCOMPARE(Text(*window, "lblForce3_1"), QStringLiteral("N/mm"));
        Find<QRadioButton>(*window, "optKiloNewton")->click();
        // The typed 5 stays as text and is now read as kN, so the beam state's force becomes 5 ×
        // 1000 N.
        QCOMPARE(window->beamState().slot[0].P, 5000.0);
        QCOMPARE(Text(*window, "lblForce1_0"), QStringLiteral("kN"));
        QCOMPARE(Text(*window, "lblForce3_1"), QStringLiteral("kN/mm"));
        QCOMPARE(Text(*window, "lblForce5_2"), QStringLiteral("kN.mm"));
    }

    void fixedModeWithoutDistanceHasNoModulus() {
        RecordingReporter reporter;
        auto window = MakeWindow(&reporter);
        Find<QRadioButton>(*window, "optFixed")->click();
        Retype(Find<QLineEdit>(*window, "txteFixed"), "0");
        Find<QRadioButton>(*window, "optImperial")->click();
        // With e = 0 there is no Zx = Ix / e, so Zx stays 0 after the switch. Ix is still read
        // from its box, now as 0.15 in⁴.
        QCOMPARE(window->beamState().Zx, 0.0);
        QCOMPARE(window->beamState().Ix, 0.15 * units::kIn4);
        QCOMPARE(Text(*window, "lblUnitIy"), QStringLiteral("in"));
    }
};

KARVELA_GUI_TEST(UnitSelectionPanelTest);

}  // namespace karvela::testing

#include "unit_selection_panel_test.moc"
