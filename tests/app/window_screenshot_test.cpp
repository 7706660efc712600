#include <QCheckBox>
#include <QDir>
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

// The picture of the window that the README and the AppStream data show:
// test-output/karvela-window.png, copied to docs/ when the window changes. It is the example
// case of karvela-calc (a 4 m simple beam, 10 kN at mid-span and 2 kN/m over the length) on an
// IPE 160 of S235 steel, typed as a user would.
class WindowScreenshotTest : public GuardedWindowTest {
    Q_OBJECT

private slots:
    void rendersTheExampleCase() {
        RecordingReporter reporter;
        auto window = MakeWindow(&reporter);
        QTest::mouseClick(Find<QRadioButton>(*window, "optSimpleSimple"), Qt::LeftButton);
        QTest::mouseClick(Find<PictureBox>(*window, "picLoadScroll1_0"), Qt::LeftButton);  // F
        Retype(Find<QLineEdit>(*window, "txtLength1"), "4000");
        Retype(Find<QLineEdit>(*window, "txtXcoordinaat"), "2000");
        Retype(Find<QLineEdit>(*window, "txtA1_0"), "2000");
        Retype(Find<QLineEdit>(*window, "txtLoad1_0"), "10000");
        Find<QCheckBox>(*window, "chkAddLoad2")->click();
        Find<QScrollBar>(*window, "VScrollLoad2")->setValue(6);
        QTest::mouseClick(Find<PictureBox>(*window, "picLoadScroll2_0"), Qt::LeftButton);  // q
        Retype(Find<QLineEdit>(*window, "txtLoad1_1"), "2");
        Find<QRadioButton>(*window, "optStandardProf")->click();
        ClickRow(Find<QListWidget>(*window, "listStandardProfiles"), 0);  // IPE
        auto* sizes = Find<QListWidget>(*window, "listSPdim");
        ClickRow(sizes, 8);
        QCOMPARE(sizes->currentItem()->text(), QStringLiteral("IPE 160"));
        Retype(Find<QLineEdit>(*window, "txtEmod"), "210");
        Retype(Find<QLineEdit>(*window, "txtMaxStress"), "235");
        QCOMPARE(window->beamState().LoadCase1, std::int16_t{901});
        QCOMPARE(window->beamState().LoadCase2, std::int16_t{907});
        QVERIFY(QDir().mkpath(QStringLiteral(KARVELA_TEST_OUTPUT_DIR)));
        QVERIFY(window->grab().save(QStringLiteral(KARVELA_TEST_OUTPUT_DIR "/karvela-window.png")));
    }

    // The longest no-results reason, in Dutch: typed values without a distance e.
    void rendersTheReasonForNoResults() {
        RecordingReporter reporter;
        auto window = MakeWindow(&reporter);
        ChooseLanguage(*window, 1);
        Find<QRadioButton>(*window, "optFixed")->click();
        Retype(Find<QLineEdit>(*window, "txtIyFixed"), "1234");
        Retype(Find<QLineEdit>(*window, "txteFixed"), "0");
        QVERIFY(Find<QLabel>(*window, "lblNoResults")
                    ->text()
                    .startsWith(QStringLiteral("De afstand e")));
        QVERIFY(QDir().mkpath(QStringLiteral(KARVELA_TEST_OUTPUT_DIR)));
        QVERIFY(
            window->grab().save(QStringLiteral(KARVELA_TEST_OUTPUT_DIR "/karvela-no-results.png")));
    }
};

KARVELA_GUI_TEST(WindowScreenshotTest);

}  // namespace karvela::testing

#include "window_screenshot_test.moc"
