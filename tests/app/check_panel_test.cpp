/*
 * Checks a CheckPanel on its own, outside the main window. It covers the deflection limit picked
 * or typed in the combo box and the signal that announces it. It checks that the lightest-size
 * request comes from the button and from Ctrl+L only while profile checks are enabled. It also
 * checks the check lines' texts and band colours from MakeCheckAreaTexts, and what clearCheck
 * leaves behind.
 */
#include "app/check_panel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include "gui_test_registry.h"
#include "i18n/string_table.h"
#include "window_test_support.h"

namespace karvela::testing {

class CheckPanelTest : public GuardedWindowTest {
    Q_OBJECT

private slots:
    // n is picked from the list or typed; only a positive whole number counts.
    void theLimitIsPickedOrTyped() {
        CheckPanel panel;
        panel.showTexts(kLanguageOffsetEnglish);
        panel.show();
        QVERIFY(QTest::qWaitForWindowExposed(&panel));
        auto* box = Find<QComboBox>(panel, "cboDeflectionLimit");
        // Five preset limits, with 300 chosen when the panel starts.
        QCOMPARE(box->count(), 5);
        QCOMPARE(panel.readDeflectionLimit(), std::optional<double>(300.0));
        QSignalSpy changed(&panel, &CheckPanel::deflectionLimitChanged);

        // Index 4 is the preset 500; a user's choice sends deflectionLimitChanged once, carrying
        // that value.
        box->setCurrentIndex(4);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.takeFirst().at(0).toDouble(), 500.0);

        // A typed value that is no preset is read back and announced as it stands.
        Retype(box->lineEdit(), QStringLiteral("420"));
        QCOMPARE(panel.readDeflectionLimit(), std::optional<double>(420.0));
        QCOMPARE(changed.last().at(0).toDouble(), 420.0);

        // The validator keeps out what is no positive whole number.
        changed.clear();
        Retype(box->lineEdit(), QStringLiteral("-0x,"));
        // Whatever the validator lets through, nothing zero or negative is announced or read back.
        QVERIFY(changed.isEmpty() || changed.last().at(0).toDouble() > 0.0);
        QVERIFY(!panel.readDeflectionLimit() || *panel.readDeflectionLimit() > 0.0);

        // A choice made in code does not announce itself.
        changed.clear();
        panel.chooseDeflectionLimit(250.0);
        QCOMPARE(changed.count(), 0);
        // The box shows 250 as a whole number, without decimals.
        QCOMPARE(box->currentText(), QStringLiteral("250"));
    }

    void buttonAndShortcutAskForTheLightestSizeOnlyWhenEnabled() {
        CheckPanel panel;
        panel.showTexts(kLanguageOffsetEnglish);
        panel.show();
        QVERIFY(QTest::qWaitForWindowExposed(&panel));
        // The panel is made the active window so the Ctrl+L shortcut can fire.
        panel.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&panel));
        QSignalSpy asked(&panel, &CheckPanel::lightestRequested);
        QTest::mouseClick(Find<QPushButton>(panel, "cmdLightestProfile"), Qt::LeftButton);
        QCOMPARE(asked.count(), 1);
        // The shortcut works from any control of the window, here the self-weight tick.
        auto* box = Find<QCheckBox>(panel, "chkSelfWeight");
        box->setFocus();
        QTest::keyClick(box, Qt::Key_L, Qt::ControlModifier);
        QCOMPARE(asked.count(), 2);

        // With profile checks off, both the button and the shortcut are ignored, so the count
        // stays at 2, and the self-weight tick is disabled too.
        panel.enableProfileChecks(false);
        QTest::mouseClick(Find<QPushButton>(panel, "cmdLightestProfile"), Qt::LeftButton);
        QTest::keyClick(box, Qt::Key_L, Qt::ControlModifier);
        QCOMPARE(asked.count(), 2);
        QVERIFY(!Find<QCheckBox>(panel, "chkSelfWeight")->isEnabled());
    }

    void linesShowTheirBandInColourAndWords() {
        CheckPanel panel;
        panel.showTexts(kLanguageOffsetDutch);
        DesignCheck check;
        // Stress at 95 % falls in the Close band and deflection at 130 % in the Over band, as the
        // colours checked below confirm.
        check.stressUtilisation = 0.95;
        check.deflectionUtilisation = 1.3;
        // 300 / 1.3 is about 230.8, shown as L/230, so the ratio is cut to a whole number rather
        // than rounded to 231.
        check.deflectionRatio = 300.0 / 1.3;
        check.limitRatio = 150.0;
        // For a cantilever the limit caption reads 2L/, and clearCheck(false) turns it back to L/.
        check.cantilever = true;
        panel.showCheck(MakeCheckAreaTexts(check, 300.0, kLanguageOffsetDutch));
        auto* stress = Find<QLabel>(panel, "lblStressCheck");
        auto* deflection = Find<QLabel>(panel, "lblDeflectionCheck");
        QCOMPARE(stress->text(), QStringLiteral("95 % krap"));
        QCOMPARE(deflection->text(), QStringLiteral("L/230 niet OK"));
        QCOMPARE(Find<QLabel>(panel, "lblDeflectionLimit")->text(), QStringLiteral("2L/"));
        const BandColors close = ColorsOfBand(CheckBand::Close);
        QCOMPARE(stress->palette().color(QPalette::Window),
                 QColor(close.face.red, close.face.green, close.face.blue));
        const BandColors over = ColorsOfBand(CheckBand::Over);
        QCOMPARE(deflection->palette().color(QPalette::WindowText),
                 QColor(over.text.red, over.text.green, over.text.blue));

        panel.clearCheck(false);
        QCOMPARE(stress->text(), QString());
        QCOMPARE(Find<QLabel>(panel, "lblDeflectionLimit")->text(), QStringLiteral("L/"));
    }
};

KARVELA_GUI_TEST(CheckPanelTest);

}  // namespace karvela::testing

#include "check_panel_test.moc"
