/*
 * Drives the main window's cross-section inputs and checks what the beam state and labels make of
 * them. User-defined shapes are picked from a scrolled strip of pictures, standard profiles from
 * family and size lists, and fixed values are typed as Ix and e. The tests cover the shape at the
 * strip's end, dimension fields that a shape hides, and the Ix caption and tooltip for valid and
 * impossible shapes. They also cover a profile's table values, switching modes back and forth, and
 * the section modulus from fixed values.
 */
#include "app/cross_section_panel.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>

#include "app/picture_box.h"
#include "gui_test_registry.h"
#include "window_test_support.h"

namespace karvela::testing {

namespace {

// The scroll value moves the strip of shape pictures and picture picks one of those visible, so a
// shape is addressed by the two together.
void ClickShape(FrmKarvela& window, int scroll, int picture) {
    Find<QScrollBar>(window, "VScrollUD")->setValue(scroll);
    QTest::mouseClick(Find<PictureBox>(window, QStringLiteral("picCrossUD_%1").arg(picture)),
                      Qt::LeftButton);
}

}  // namespace

class CrossSectionPanelTest : public GuardedWindowTest {
    Q_OBJECT

private slots:
    void lastStripPositionShowsTheHollowStar() {
        RecordingReporter reporter;
        auto window = MakeWindow(&reporter);
        // Scroll 18 with picture 3 is the strip's last position, shape 22, and the strip's first
        // picture then shows picture number 19.
        ClickShape(*window, 18, 3);
        QCOMPARE(window->crossSectionValues().iUserCrossSection, 22);
        QCOMPARE(window->crossSectionValues().strCrossSectionName, std::string("Star - hollow"));
        QCOMPARE(Find<PictureBox>(*window, "picCrossUD_0")->pictureNumber(), 19);
        QCOMPARE(Find<PictureBox>(*window, "picSelectedCrossUD")->pictureNumber(), 122);
        // The hollow star takes four dimensions, each with its letter and a visible field.
        const char* letters[] = {"H", "b", "D", "d"};
        for (int k = 0; k < 4; ++k) {
            const QString row = QString::number(k + 1);
            QCOMPARE(Find<QLabel>(*window, "lblDim" + row + "UD")->text(), letters[k]);
            QVERIFY(Find<QLineEdit>(*window, "txtDim" + row + "UD")->isVisible());
        }
        // Once a shape is chosen, the prompt to select a cross-section is hidden.
        QVERIFY(!Find<QLabel>(*window, "lblSelectCrossSection")->isVisible());
    }

    void hiddenFieldsKeepTheirTextAndDoNotCount() {
        RecordingReporter reporter;
        auto window = MakeWindow(&reporter);
        ClickShape(*window, 0, 0);  // rectangle
        // A 100 by 200 rectangle gives the reference Ix.
        Retype(Find<QLineEdit>(*window, "txtDim1UD"), "100");
        Retype(Find<QLineEdit>(*window, "txtDim2UD"), "200");
        const double rectangle = window->beamState().Ix;
        // Shape 18 takes two dimensions, so the third field is hidden but keeps its text.
        ClickShape(*window, 15, 2);  // triangle
        QCOMPARE(window->crossSectionValues().iUserCrossSection, 18);
        QVERIFY(Find<QLineEdit>(*window, "txtDim2UD")->isVisible());
        QVERIFY(!Find<QLineEdit>(*window, "txtDim3UD")->isVisible());
        QCOMPARE(Find<QLineEdit>(*window, "txtDim3UD")->text(), QStringLiteral("40"));
        // B H^3 / 36 of the triangle, a third of the rectangle's B H^3 / 12.
        QVERIFY_NEAR_REL(window->beamState().Ix, rectangle / 3.0, 1e-12);
        Retype(Find<QLineEdit>(*window, "txtDim3UD"), "7");
        // Changing the hidden field leaves Ix as it was, so hidden fields do not count.
        QVERIFY_NEAR_REL(window->beamState().Ix, rectangle / 3.0, 1e-12);
    }

    void ixDisplayOfShapes_data() {
        QTest::addColumn<int>("scroll");
        QTest::addColumn<int>("picture");
        QTest::addColumn<QStringList>("dims");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("tooltip");
        // Rows give the strip position, the picture, the dimensions in field order, and the Ix
        // caption and tooltip; 100 x 200^3 / 12 = 66 666 667 mm^4 = 6666.67 cm^4, shown as 6667 in
        // the caption.
        QTest::newRow("rectangle") << 0 << 0 << QStringList{"100", "200"} << " 6667"
                                   << " 6666.67";
        // Small values switch to exponent form: the hexagon's 0.54127 is shown as 5.41E-1 in the
        // caption and 5.4127E-1 in the tooltip.
        QTest::newRow("hexagon") << 13 << 0 << QStringList{"10"} << " 5.41E-1"
                                 << " 5.4127E-1";
        // Shapes whose dimensions cannot exist show 0.00 and must give the beam an Ix of 0, as
        // checked below.
        QTest::newRow("invalid hollow rectangle")
            << 0 << 3 << QStringList{"10", "20", "30", "5"} << " 0.00"
            << " 0.0000";
        QTest::newRow("T whose web is wider than its flange")
            << 4 << 3 << QStringList{"20", "5", "40", "30"} << " 0.00"
            << " 0.0000";
    }

    void ixDisplayOfShapes() {
        QFETCH(int, scroll);
        QFETCH(int, picture);
        QFETCH(QStringList, dims);
        QFETCH(QString, caption);
        QFETCH(QString, tooltip);
        RecordingReporter reporter;
        auto window = MakeWindow(&reporter);
        ClickShape(*window, scroll, picture);
        for (int k = 0; k < dims.size(); ++k) {
            Retype(Find<QLineEdit>(*window, QStringLiteral("txtDim%1UD").arg(k + 1)), dims[k]);
        }
        QCOMPARE(Find<QLabel>(*window, "lblIxResult")->text(), caption);
        QCOMPARE(Find<QLabel>(*window, "lblIxResult")->toolTip(), tooltip);
        // The unit caption reads cm for every shape here.
        QCOMPARE(Find<QLabel>(*window, "lblIxUnit")->text(), QStringLiteral("cm"));
        if (caption == " 0.00") {
            QCOMPARE(window->beamState().Ix, 0.0);
        }
    }

    void standardProfileShowsItsTableValues() {
        RecordingReporter reporter;
        auto window = MakeWindow(&reporter);
        Find<QRadioButton>(*window, "optStandardProf")->click();
        QVERIFY(Find<QWidget>(*window, "framShapeSP")->isVisible());
        QVERIFY(!Find<QWidget>(*window, "framShapeUD")->isVisible());
        ClickRow(Find<QListWidget>(*window, "listStandardProfiles"), 1);  // HEA
        QCOMPARE(Find<PictureBox>(*window, "picSelectedCrossSP")->pictureNumber(), 1002);
        auto* sizes = Find<QListWidget>(*window, "listSPdim");
        QCOMPARE(sizes->item(0)->text(), QStringLiteral("HE 100 A"));
        ClickRow(sizes, 0);
        // HE 100 A's table values appear with a leading space, beside the cm and mm unit captions.
        const char* expected[][2] = {{"lblDimValue2SP", " 100"}, {"lblDimValue3SP", " 96"},
                                     {"lblDimValue4SP", " 5"},   {"lblDimValue5SP", " 8"},
                                     {"lblIxSP", " 349"},        {"lblUnitDim_21", "cm"},
                                     {"lblUnitDim_4", "mm"}};
        for (const auto& [name, text] : expected) {
            QCOMPARE(Find<QLabel>(*window, name)->text(), QString::fromLatin1(text));
        }
        // The table's 349 cm^4 and 72.8 cm^3 reach the beam state in SI units: 349e-8 m^4 and
        // 72.8e-6 m^3.
        QCOMPARE(window->beamState().Ix, 349e-8);
        QCOMPARE(window->beamState().Zx, 72.8e-6);

        // Another family empties the sizes and values, and the beam has no section until a size
        // is chosen: a saved case names no size, so nothing older may be calculated with.
        ClickRow(Find<QListWidget>(*window, "listStandardProfiles"), 0);
        // A current row of -1 means that no size is selected.
        QCOMPARE(sizes->currentRow(), -1);
        QCOMPARE(Find<QLabel>(*window, "lblIxSP")->text(), QString());
        QCOMPARE(Find<QLabel>(*window, "lblDimValue2SP")->text(), QString());
        QCOMPARE(window->beamState().Ix, 0.0);
    }

    void switchingModesRestoresEachSection() {
        RecordingReporter reporter;
        auto window = MakeWindow(&reporter);
        ClickShape(*window, 0, 0);
        Retype(Find<QLineEdit>(*window, "txtDim1UD"), "100");
        Retype(Find<QLineEdit>(*window, "txtDim2UD"), "200");
        // Each mode keeps its own section: going back to user-defined restores the rectangle's Ix
        // and Zx, and going back to standard profiles restores HE 100 A.
        const double ix = window->beamState().Ix;
        const double zx = window->beamState().Zx;
        Find<QRadioButton>(*window, "optStandardProf")->click();
        ClickRow(Find<QListWidget>(*window, "listStandardProfiles"), 1);
        ClickRow(Find<QListWidget>(*window, "listSPdim"), 0);
        QCOMPARE(window->beamState().Ix, 349e-8);
        Find<QRadioButton>(*window, "optUserCross")->click();
        QCOMPARE(window->beamState().Ix, ix);
        QCOMPARE(window->beamState().Zx, zx);
        Find<QRadioButton>(*window, "optStandardProf")->click();
        QCOMPARE(window->beamState().Ix, 349e-8);
        QCOMPARE(window->beamState().Zx, 72.8e-6);
    }

    void fixedValuesGiveTheSectionModulus() {
        RecordingReporter reporter;
        auto window = MakeWindow(&reporter);
        Find<QRadioButton>(*window, "optFixed")->click();
        QVERIFY(Find<QWidget>(*window, "framFixedProp")->isVisible());
        Retype(Find<QLineEdit>(*window, "txteFixed"), "100");
        Retype(Find<QLineEdit>(*window, "txtIyFixed"), "500");
        // Zx is Ix / e: 500 cm^4 = 5e-6 m^4 over e = 100 mm = 0.1 m gives 5e-5 m^3, and 1000 cm^4
        // gives 1e-4 m^3.
        QVERIFY_NEAR_REL(window->beamState().Zx, 5e-5, 1e-12);
        Retype(Find<QLineEdit>(*window, "txtIyFixed"), "1000");
        QVERIFY_NEAR_REL(window->beamState().Zx, 1e-4, 1e-12);
        QVERIFY_NEAR_REL(window->beamState().Ix, 1e-5, 1e-12);
        // Without a positive e there is no section modulus, and nothing is calculated: an older
        // Zx would belong to other inputs than the ones shown and saved.
        Retype(Find<QLineEdit>(*window, "txteFixed"), "");
        // Ix is changed after e is blanked, so a recalculation happens without a valid e.
        Retype(Find<QLineEdit>(*window, "txtIyFixed"), "2000");
        QCOMPARE(window->beamState().Zx, 0.0);
        // The results frame is hidden, and lblNoResults says why.
        QVERIFY(Find<QGroupBox>(*window, "framResults")->isHidden());
        QCOMPARE(Find<QLabel>(*window, "lblNoResults")->text(),
                 QStringLiteral("The distance e to the farthest fibre must be greater than 0: "
                                "without it there is no section modulus."));
    }
};

KARVELA_GUI_TEST(CrossSectionPanelTest);

}  // namespace karvela::testing

#include "cross_section_panel_test.moc"
