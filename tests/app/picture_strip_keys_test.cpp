/*
 * Drives a real main window with keys and mouse clicks to check that each picture strip is one Tab
 * stop, that arrow, Home and End keys move through it and scroll it, and that Return or Space
 * makes the choice. Each choice is checked both in the window's beam or cross-section state and in
 * the picture that shows the choice. The helpers at the top act on whatever widget holds the
 * application focus, so the keyboard tests first wait for the window to be active. The data-driven
 * tests switch the window's language after a choice and read the accessible names and descriptions
 * of strip pictures, chosen pictures and picture-only buttons.
 */
#include "app/picture_strip_keys.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>

#include "app/picture_box.h"
#include "gui_test_registry.h"
#include "window_test_support.h"

namespace karvela::testing {

namespace {

// Presses Tab from the window's first control until `name` has the focus; the names passed on the
// way, or an empty list when it never came.
QStringList TabTo(FrmKarvela& window, const QString& name) {
    // Activating first makes QApplication::focusWidget and the setFocus below refer to this
    // window.
    window.activateWindow();
    // The walk starts after the window itself and skips widgets that do not accept Tab focus; the
    // first one that does is where a Tab sequence begins.
    QWidget* first = window.nextInFocusChain();
    while (first != nullptr && !(first->focusPolicy() & Qt::TabFocus)) {
        first = first->nextInFocusChain();
    }
    // No widget takes Tab focus, so the result is the same empty list as a target that is never
    // reached.
    if (first == nullptr) {
        return {};
    }
    first->setFocus(Qt::TabFocusReason);
    QStringList passed;
    // The 200 presses bound the walk, so a focus chain that cycles without reaching `name` ends
    // with an empty list instead of looping.
    for (int press = 0; press < 200; ++press) {
        QWidget* focus = QApplication::focusWidget();
        // Focus left the application, so this counts as never reaching the target.
        if (focus == nullptr) {
            return {};
        }
        // The target's own name is appended before the check, so a successful walk is never empty
        // and callers can test for emptiness alone.
        passed << focus->objectName();
        if (focus->objectName() == name) {
            return passed;
        }
        // Tab goes to the focused widget, and the next pass reads wherever focus moved.
        QTest::keyClick(focus, Qt::Key_Tab);
    }
    return {};
}

// An empty string when nothing has focus, so a QCOMPARE fails with a readable value instead of
// dereferencing null.
QString FocusName() {
    return QApplication::focusWidget() != nullptr ? QApplication::focusWidget()->objectName()
                                                  : QString();
}

// Each press goes to the current focus, so a sequence of presses follows the focus that the one
// before moved.
void Press(Qt::Key key) {
    QTest::keyClick(QApplication::focusWidget(), key);
}

}  // namespace

// Each slot builds its own window with its own recording reporter, so no choice made in one slot
// carries into another.
class PictureStripKeysTest : public GuardedWindowTest {
    Q_OBJECT

private slots:
    void aLoadCaseIsChosenWithTheKeyboardOnly() {
        RecordingReporter reporter;
        auto window = MakeWindow(&reporter);
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        // Only the support is set with the mouse; every step after it uses keys.
        QTest::mouseClick(Find<QRadioButton>(*window, "optSimpleSimple"), Qt::LeftButton);
        const QStringList passed = TabTo(*window, "picLoadScroll1_0");
        QVERIFY2(!passed.isEmpty(), "Tab never reached the load-case strip");
        // One Tab stop per strip: the strip's other pictures are passed by.
        QVERIFY(!passed.contains("picLoadScroll1_1"));
        auto* picture = Find<PictureBox>(*window, "picLoadScroll1_0");
        // The focus mark: the highlight colour round the picture.
        const QImage marked = picture->grab().toImage();
        // Column 1 at half height lies on the left edge of the picture, where the focus frame is
        // drawn in the palette's highlight colour.
        QCOMPARE(marked.pixelColor(1, marked.height() / 2),
                 picture->palette().color(QPalette::Highlight));
        // The folder must exist before the grab of the load frame is saved there for inspection.
        QVERIFY(QDir().mkpath(QStringLiteral(KARVELA_TEST_OUTPUT_DIR)));
        QVERIFY(Find<QWidget>(*window, "framLoads")
                    ->grab()
                    .save(QStringLiteral(KARVELA_TEST_OUTPUT_DIR "/framLoads-focus.png")));

        // Down moves the focus to the next picture of the same strip.
        Press(Qt::Key_Down);
        QCOMPARE(FocusName(), QStringLiteral("picLoadScroll1_1"));
        Press(Qt::Key_Down);
        Press(Qt::Key_Down);
        QCOMPARE(FocusName(), QStringLiteral("picLoadScroll1_3"));
        // Past the last picture the strip scrolls; the focus stays at its end.
        auto* bar = Find<QScrollBar>(*window, "VScrollLoad1");
        // A fourth Down from the last visible picture scrolls the bar from 0 to 1 instead of
        // moving the focus.
        Press(Qt::Key_Down);
        QCOMPARE(bar->value(), 1);
        QCOMPARE(FocusName(), QStringLiteral("picLoadScroll1_3"));
        // The number is read after the scroll, since the same picture box now shows a different
        // case.
        const int shown = Find<PictureBox>(*window, "picLoadScroll1_3")->pictureNumber();
        Press(Qt::Key_Return);
        // The chosen load case is stored as the picture number plus 400; a picture numbered 5
        // would give LoadCase1 405.
        QCOMPARE(window->beamState().LoadCase1, shown + 400);
        QCOMPARE(Find<PictureBox>(*window, "picSelectedLoad1")->pictureNumber(), shown + 400);

        // Home both scrolls back to the top and moves the focus to the first picture.
        Press(Qt::Key_Home);
        QCOMPARE(bar->value(), 0);
        QCOMPARE(FocusName(), QStringLiteral("picLoadScroll1_0"));
        // Right moves like Down, and Space chooses like Return.
        Press(Qt::Key_Right);
        Press(Qt::Key_Space);
        QCOMPARE(window->beamState().LoadCase1,
                 Find<PictureBox>(*window, "picLoadScroll1_1")->pictureNumber() + 400);
        // End scrolls to the bar's maximum and puts the focus on the last visible picture.
        Press(Qt::Key_End);
        QCOMPARE(bar->value(), bar->maximum());
        QCOMPARE(FocusName(), QStringLiteral("picLoadScroll1_3"));
    }

    void aShapeIsChosenWithTheKeyboardOnly() {
        RecordingReporter reporter;
        auto window = MakeWindow(&reporter);
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        QVERIFY2(!TabTo(*window, "picCrossUD_0").isEmpty(), "Tab never reached the shape strip");
        // The second picture is cross section 2, and after End, Return picks 22.
        Press(Qt::Key_Down);
        QCOMPARE(FocusName(), QStringLiteral("picCrossUD_1"));
        Press(Qt::Key_Space);
        QCOMPARE(window->crossSectionValues().iUserCrossSection, 2);
        Press(Qt::Key_End);
        Press(Qt::Key_Return);
        QCOMPARE(window->crossSectionValues().iUserCrossSection, 22);
    }

    // Every picture of the strips, and the chosen ones, tells a screen reader what it shows, in
    // the window's language.
    void picturesSayWhatTheyShow_data() {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("loadCase");
        QTest::addColumn<QString>("shape");
        QTest::addColumn<QString>("chosenShape");
        QTest::newRow("English") << 0 << "Load case 901: Point force."
                                 << "Rectangle - solid"
                                 << "The chosen cross section.";
        QTest::newRow("Dutch") << 1 << "Belastinggeval 901: Lokale kracht."
                               << "Rechthoek - massief"
                               << "De gekozen doorsnede.";
    }

    void picturesSayWhatTheyShow() {
        QFETCH(int, language);
        QFETCH(QString, loadCase);
        QFETCH(QString, shape);
        QFETCH(QString, chosenShape);
        RecordingReporter reporter;
        auto window = MakeWindow(&reporter);
        // A support and a load are chosen before the language changes, so the names checked are
        // those set again after the switch.
        QTest::mouseClick(Find<QRadioButton>(*window, "optSimpleSimple"), Qt::LeftButton);
        QTest::mouseClick(Find<PictureBox>(*window, "picLoadScroll1_0"), Qt::LeftButton);
        ChooseLanguage(*window, language);
        QCOMPARE(Find<PictureBox>(*window, "picLoadScroll1_0")->accessibleName(), loadCase);
        // The chosen load's picture carries the same name as the strip picture it came from.
        QCOMPARE(Find<PictureBox>(*window, "picSelectedLoad1")->accessibleName(), loadCase);
        QCOMPARE(Find<PictureBox>(*window, "picCrossUD_0")->accessibleName(), shape);
        // For the chosen shape the description is checked rather than the name.
        QCOMPARE(Find<PictureBox>(*window, "picSelectedCrossUD")->accessibleDescription(),
                 chosenShape);
        // Four strips of four pictures each, with the suffixes 0 to 3.
        const QStringList names = {"picLoadScroll1_", "picLoadScroll2_", "picLoadScroll3_",
                                   "picCrossUD_"};
        for (const QString& strip : names) {
            for (int k = 0; k < 4; ++k) {
                const auto* picture = Find<PictureBox>(*window, strip + QString::number(k));
                QVERIFY(!picture->accessibleName().isEmpty());
                QVERIFY(!picture->accessibleDescription().isEmpty());
            }
        }
    }

    // Pictures outside the strips and buttons that show only a picture: each visible one has a
    // name in the window's language (the support options have no text of their own).
    void everyPictureAndPictureButtonHasAName_data() {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("cantilever");
        QTest::newRow("English") << 0 << "Cantilever";
        QTest::newRow("Dutch") << 1 << "Aan 1 zijde ingeklemd";
    }

    void everyPictureAndPictureButtonHasAName() {
        QFETCH(int, language);
        QFETCH(QString, cantilever);
        RecordingReporter reporter;
        auto window = MakeWindow(&reporter);
        ChooseLanguage(*window, language);
        // A support option's radio button and its picture carry the same name.
        QCOMPARE(Find<QRadioButton>(*window, "optCantFree")->accessibleName(), cantilever);
        QCOMPARE(Find<PictureBox>(*window, "picCantFree")->accessibleName(), cantilever);
        QStringList unnamed;
        for (const PictureBox* picture : window->findChildren<PictureBox*>()) {
            // isVisibleTo counts a widget that would show with the window, so pictures hidden for
            // the current support are skipped.
            if (picture->isVisibleTo(window.get()) && picture->accessibleName().isEmpty()) {
                unnamed << picture->objectName();
            }
        }
        // A button with its own text needs no separate accessible name.
        for (const QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
            if (button->isVisibleTo(window.get()) && button->text().isEmpty() &&
                button->accessibleName().isEmpty()) {
                unnamed << button->objectName();
            }
        }
        // The failure message lists the object names of every unnamed widget.
        QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(QStringLiteral(", "))));
    }
};

KARVELA_GUI_TEST(PictureStripKeysTest);

}  // namespace karvela::testing

#include "picture_strip_keys_test.moc"
