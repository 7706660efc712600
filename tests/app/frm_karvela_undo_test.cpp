/*
 * Tests the main window's undo and redo history by driving its real controls with mouse clicks,
 * key presses and retyped text, then comparing the window's BeamCase snapshots against recorded
 * states. Every test starts from StartWindow, which loads StartCase and clears the history so both
 * actions begin disabled. The helpers follow each input with Settle so queued work runs before the
 * next state is read; editsInQuickSuccessionStaySteps leaves it out on purpose to check that fast
 * inputs still become separate steps. Steps are observed only through the mnuEditUndo and
 * mnuEditRedo actions: their enabled state, their captions and what triggering them does to
 * beamCase().
 */
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>
#include <functional>
#include <vector>

#include "app/picture_box.h"
#include "gui_test_registry.h"
#include "window_test_support.h"

namespace karvela::testing {

namespace {

// A case a user might have open: a propped beam with two loads, a standard profile, steel.
BeamCase StartCase() {
    BeamCase input;
    input.support = Support::SimpleSimple;
    input.length = "4000";
    input.position = "2000";
    input.loads[0] = {901, true, {"0", "0", "10", "0"}};
    input.section.mode = CrossSectionChoice::StandardProfile;
    input.section.shape = 9;
    input.section.dims = {"80", "120", "60", "100"};
    input.section.ixFixed = "1234.5";
    input.section.eFixed = "45.5";
    input.section.family = 2;
    input.section.size = 6;
    input.material = {0, "210", "235"};
    return input;
}

// The queued work of the last input runs, as it would before the next event reaches the window.
void Settle() {
    QCoreApplication::processEvents();
}

// Clicks six pixels in from the left at mid height, where a check box's or radio button's
// indicator sits, rather than at the centre QTest would use, so the click toggles the control;
// Settle then lets the edit be recorded before the caller reads the state.
void Click(QWidget* control) {
    // A failed QVERIFY returns only from this helper, so the failure is recorded but the calling
    // test goes on.
    QVERIFY(control != nullptr);
    QTest::mouseClick(control, Qt::LeftButton, {}, QPoint(6, control->height() / 2));
    Settle();
}

// Picks picture k of load strip n, the strip scrolled to its top.
void PickLoadCase(FrmKarvela& window, int n, int k) {
    // The strip is scrolled to its top first so that picture k is in view when it is clicked.
    Find<QScrollBar>(window, QStringLiteral("VScrollLoad%1").arg(n))->setValue(0);
    QTest::mouseClick(Find<PictureBox>(window, QStringLiteral("picLoadScroll%1_%2").arg(n).arg(k)),
                      Qt::LeftButton);
    Settle();
}

void Type(FrmKarvela& window, const char* box, const QString& text) {
    // Retype replaces the box's whole text, so the step compares old and new text, not single
    // keys.
    Retype(Find<QLineEdit>(window, box), text);
    Settle();
}

void Activate(FrmKarvela& window) {
    // Key tests need the window active so that shortcuts such as Ctrl+Z reach it; the wait fails
    // the test if the window never becomes active.
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
}

QAction* UndoAction(FrmKarvela& window) {
    // Looked up by object name on every call, so the caption and enabled state read are always the
    // current ones.
    return window.findChild<QAction*>(QStringLiteral("mnuEditUndo"));
}

QAction* RedoAction(FrmKarvela& window) {
    return window.findChild<QAction*>(QStringLiteral("mnuEditRedo"));
}

// A fresh window showing StartCase() with an empty history, active and ready for keys.
std::unique_ptr<FrmKarvela> StartWindow(RecordingReporter* reporter) {
    auto window = MakeWindow(reporter);
    // The history is cleared after the case is loaded so that loading is not itself an undoable
    // step and Undo starts disabled.
    window->setBeamCase(StartCase());
    window->clearUndoHistory();
    Activate(*window);
    return window;
}

}  // namespace

class FrmKarvelaUndoTest : public GuardedWindowTest {
    Q_OBJECT

private slots:
    // Twenty edits of every kind, each made on the real controls; undo walks back through every
    // state exactly, and redo forward again.
    void undoAndRedoReturnEveryStateOfTwentyEdits() {
        RecordingReporter reporter;
        auto window = StartWindow(&reporter);
        FrmKarvela& w = *window;
        // Each lambda is one user edit on a real control, covering typed numbers, ticks, option
        // buttons, load pictures, list rows and the combo box.
        const std::vector<std::function<void()>> edits = {
            [&] { Type(w, "txtLength1", "3000"); },
            [&] { Type(w, "txtXcoordinaat", "1200"); },
            [&] { Type(w, "txtLoad1_0", "-7.5"); },
            [&] { Click(Find<QCheckBox>(w, "chkAddLoad2")); },
            [&] { PickLoadCase(w, 2, 1); },
            [&] { Type(w, "txtLoad1_1", "4"); },
            [&] { Click(Find<QRadioButton>(w, "optCantSimple")); },
            [&] { PickLoadCase(w, 1, 0); },
            [&] { Type(w, "txtLoad1_0", "12"); },
            [&] { Click(Find<QRadioButton>(w, "optFixed")); },
            [&] { Type(w, "txtIyFixed", "2500"); },
            [&] { Type(w, "txteFixed", "80"); },
            [&] { Click(Find<QRadioButton>(w, "optStandardProf")); },
            [&] { ClickRow(Find<QListWidget>(w, "listStandardProfiles"), 3), Settle(); },
            [&] { ClickRow(Find<QListWidget>(w, "listSPdim"), 5), Settle(); },
            [&] { ClickRow(Find<QListWidget>(w, "listMat"), 2), Settle(); },
            [&] { Type(w, "txtMaxStress", "300"); },
            [&] {
                // The deflection limit is an editable combo box, so its embedded line edit is
                // retyped like any number box.
                Retype(Find<QComboBox>(w, "cboDeflectionLimit")->lineEdit(), "250");
                Settle();
            },
            [&] { Click(Find<QCheckBox>(w, "chkSelfWeight")); },
            [&] { Click(Find<QRadioButton>(w, "optImperial")); },
            [&] { Click(Find<QRadioButton>(w, "optKiloNewton")); },
            [&] { Type(w, "txtEmod", "29000"); },
        };
        // states[0] is the start and states[i + 1] the state after edit i, so there is always one
        // more state than there are edits.
        std::vector<BeamCase> states = {w.beamCase()};
        for (std::size_t i = 0; i < edits.size(); ++i) {
            edits[i]();
            const BeamCase state = w.beamCase();
            // BeamCase is only compared with ==, hence the negation; every edit must really change
            // the case, or its step could not be told from the one before, and the message names
            // the failing edit index.
            QVERIFY2(!(state == states.back()), qPrintable(QString::number(i)));
            states.push_back(state);
        }
        // Walks backwards from the last state; after undo number i the window must equal states[i
        // - 1], so the loop ends by checking the start state states[0].
        for (std::size_t i = states.size() - 1; i > 0; --i) {
            QVERIFY2(UndoAction(w)->isEnabled(), qPrintable(QString::number(i)));
            UndoAction(w)->trigger();
            Settle();
            QVERIFY2(w.beamCase() == states[i - 1], qPrintable(QString::number(i - 1)));
        }
        // Once every step has been undone the history is exhausted and Undo must be disabled.
        QVERIFY(!UndoAction(w)->isEnabled());
        // Redo replays the same states forward, from states[1] up to the last one.
        for (std::size_t i = 1; i < states.size(); ++i) {
            QVERIFY2(RedoAction(w)->isEnabled(), qPrintable(QString::number(i)));
            RedoAction(w)->trigger();
            Settle();
            QVERIFY2(w.beamCase() == states[i], qPrintable(QString::number(i)));
        }
        QVERIFY(!RedoAction(w)->isEnabled());
        // No report may have been recorded while all of these inputs and undos ran.
        QVERIFY(reporter.records.empty());
    }

    // Four keys are one step however the event loop runs between them, and the menu names it.
    void keysTypedIntoABoxAreOneStep() {
        RecordingReporter reporter;
        auto window = StartWindow(&reporter);
        auto* length = Find<QLineEdit>(*window, "txtLength1");
        length->setFocus();
        // Moves the cursor to the end without selecting, so the four keys are appended to "4000"
        // and the text becomes "40001234".
        length->end(false);
        for (const char key : {'1', '2', '3', '4'}) {
            QTest::keyClick(length, key);
            Settle();
        }
        QCOMPARE(length->text(), QStringLiteral("40001234"));
        // The caption names the step after the box; the ampersand marks the menu mnemonic.
        QCOMPARE(UndoAction(*window)->text(), QStringLiteral("&Undo Length"));
        UndoAction(*window)->trigger();
        // A single undo returns the whole "4000", which proves that the four keys, each followed
        // by Settle, were merged into one step.
        QCOMPARE(length->text(), QStringLiteral("4000"));
        QVERIFY(window->beamCase() == StartCase());
        QVERIFY(!UndoAction(*window)->isEnabled());
        QCOMPARE(RedoAction(*window)->text(), QStringLiteral("&Redo Length"));
    }

    // Edits made faster than the event loop runs still make a step each: the next click or key
    // records what the last one changed.
    void editsInQuickSuccessionStaySteps() {
        RecordingReporter reporter;
        auto window = StartWindow(&reporter);
        auto* tick = Find<QCheckBox>(*window, "chkAddLoad2");
        // No Settle between these inputs: the tick, untick and two retypes all run before the
        // event loop does.
        QTest::mouseClick(tick, Qt::LeftButton, {}, QPoint(6, tick->height() / 2));
        // Captured straight after the first click, so it holds the ticked state that the next
        // input must record as a step of its own.
        const BeamCase ticked = window->beamCase();
        QTest::mouseClick(tick, Qt::LeftButton, {}, QPoint(6, tick->height() / 2));
        Retype(Find<QLineEdit>(*window, "txtLength1"), "5000");
        Retype(Find<QLineEdit>(*window, "txtXcoordinaat"), "100");
        // The expected state after the length is retyped but before the position is: only the
        // length differs from StartCase.
        const BeamCase lengthTyped = [] {
            BeamCase input = StartCase();
            input.length = "5000";
            return input;
        }();
        Settle();
        // Four undos peel the steps off in reverse: the position retype leaves lengthTyped, the
        // length retype leaves StartCase with the tick off, the untick leaves ticked, and the tick
        // leaves StartCase.
        const std::vector<BeamCase> undone = {lengthTyped, StartCase(), ticked, StartCase()};
        for (const BeamCase& expected : undone) {
            UndoAction(*window)->trigger();
            QVERIFY(window->beamCase() == expected);
        }
        QVERIFY(!UndoAction(*window)->isEnabled());
    }

    void theUndoKeysWorkInsideANumberBox_data() {
        // Each row supplies one of the two redo shortcuts, and the test runs once for each.
        QTest::addColumn<QKeyCombination>("redoKeys");
        QTest::newRow("Ctrl+Shift+Z")
            << QKeyCombination(Qt::ControlModifier | Qt::ShiftModifier, Qt::Key_Z);
        QTest::newRow("Ctrl+Y") << QKeyCombination(Qt::ControlModifier, Qt::Key_Y);
    }

    // Ctrl+Z in the box being typed in takes back the window's step (the box's typing, and the
    // tick before it), not just the box's own text; the redo keys bring them back.
    void theUndoKeysWorkInsideANumberBox() {
        QFETCH(QKeyCombination, redoKeys);
        RecordingReporter reporter;
        auto window = StartWindow(&reporter);
        Click(Find<QCheckBox>(*window, "chkAddLoad2"));
        const BeamCase ticked = window->beamCase();
        auto* position = Find<QLineEdit>(*window, "txtXcoordinaat");
        Retype(position, "1500");
        const BeamCase typed = window->beamCase();

        // Ctrl+Z is sent to the line edit, whose own text undo would normally take it; here the
        // window's step is undone, so the typed position goes back to "2000" while the tick from
        // the earlier step is kept.
        QTest::keyClick(position, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(position->text(), QStringLiteral("2000"));
        QVERIFY(window->beamCase() == ticked);
        // The second Ctrl+Z undoes the tick, which leaves the start case.
        QTest::keyClick(position, Qt::Key_Z, Qt::ControlModifier);
        QVERIFY(window->beamCase() == StartCase());
        // Two redos replay the tick and then the typing, ending on the typed state with Redo
        // disabled.
        QTest::keyClick(position, redoKeys.key(), redoKeys.keyboardModifiers());
        QTest::keyClick(position, redoKeys.key(), redoKeys.keyboardModifiers());
        QVERIFY(window->beamCase() == typed);
        QCOMPARE(position->text(), QStringLiteral("1500"));
        QVERIFY(!RedoAction(*window)->isEnabled());
    }

    // The captions name the step in the window's language, and switching the language is no step
    // of its own: undo keeps the language chosen.
    void theCaptionsNameTheStepInTheWindowsLanguage() {
        RecordingReporter reporter;
        auto window = StartWindow(&reporter);
        QCOMPARE(UndoAction(*window)->text(), QStringLiteral("&Undo"));
        QVERIFY(!UndoAction(*window)->isEnabled());
        QVERIFY(!RedoAction(*window)->isEnabled());
        // Two steps are made: the units choice and then the support type, which the Undo caption
        // names.
        Click(Find<QRadioButton>(*window, "optImperial"));
        Click(Find<QRadioButton>(*window, "optCantFree"));
        QCOMPARE(UndoAction(*window)->text(), QStringLiteral("&Undo Support type"));
        // Language index 1 switches the captions to Dutch; the caption is rebuilt for the step
        // already on top, and the switch adds no step.
        ChooseLanguage(*window, 1);
        Settle();
        QCOMPARE(UndoAction(*window)->text(), QStringLiteral("&Ongedaan maken: Type oplegging"));
        UndoAction(*window)->trigger();
        // After one undo the caption names the step below, the units choice, and Redo names the
        // support type just undone.
        QCOMPARE(UndoAction(*window)->text(), QStringLiteral("&Ongedaan maken: Eenheden"));
        QCOMPARE(RedoAction(*window)->text(), QStringLiteral("O&pnieuw: Type oplegging"));
        UndoAction(*window)->trigger();
        QVERIFY(!UndoAction(*window)->isEnabled());
        QCOMPARE(UndoAction(*window)->text(), QStringLiteral("&Ongedaan maken"));
        // Undoing back to the start left the language at index 1, both in the case and in the
        // language combo box.
        QCOMPARE(window->beamCase().language, 1);
        QCOMPARE(Find<QComboBox>(*window, "cboTaal")->currentIndex(), 1);
        ChooseLanguage(*window, 0);
        Settle();
        // Switching back to index 0 turns the Redo caption back to English for the units step
        // still waiting to be redone.
        QCOMPARE(RedoAction(*window)->text(), QStringLiteral("&Redo Units"));
    }

    void aNewEditForgetsTheStepsUndone() {
        RecordingReporter reporter;
        auto window = StartWindow(&reporter);
        Type(*window, "txtLength1", "5000");
        Type(*window, "txtXcoordinaat", "100");
        // Undoes the position edit, so that step is now waiting for Redo.
        UndoAction(*window)->trigger();
        QVERIFY(RedoAction(*window)->isEnabled());
        // A new edit, made while a step can still be redone, drops that redo step.
        Click(Find<QCheckBox>(*window, "chkAddLoad2"));
        QVERIFY(!RedoAction(*window)->isEnabled());
        // With nothing to redo, the caption has no step name.
        QCOMPARE(RedoAction(*window)->text(), QStringLiteral("&Redo"));
        // Two undos take back the tick and then the length, which leaves the start case; the
        // dropped position edit is never seen again.
        UndoAction(*window)->trigger();
        UndoAction(*window)->trigger();
        QVERIFY(window->beamCase() == StartCase());
    }

    // A key the box refuses changes nothing and makes no step; an input the calculation refuses
    // is a step like any other, and undoing it brings the results back.
    void refusedInputsAndUndo() {
        RecordingReporter reporter;
        auto window = StartWindow(&reporter);
        auto* length = Find<QLineEdit>(*window, "txtLength1");
        length->setFocus();
        // Neither key changes the length box, and no step is recorded for them.
        QTest::keyClick(length, Qt::Key_Minus);
        QTest::keyClick(length, Qt::Key_E);
        Settle();
        QVERIFY(!UndoAction(*window)->isEnabled());

        // A position of 9000 lies past the 4000 length, so the calculation refuses the input, yet
        // the input is still recorded as a step.
        Type(*window, "txtXcoordinaat", "9000");
        QCOMPARE(Find<QLabel>(*window, "lblNoResults")->text(),
                 QStringLiteral("See load case 1:  X > L"));
        QCOMPARE(UndoAction(*window)->text(), QStringLiteral("&Undo Position Y"));
        UndoAction(*window)->trigger();
        QVERIFY(window->beamCase() == StartCase());
        // After the undo the results group is shown again and holds a maximum deflection.
        QVERIFY(!Find<QGroupBox>(*window, "framResults")->isHidden());
        QVERIFY(!Find<QLabel>(*window, "lblDeflectionMaxResult")->text().trimmed().isEmpty());
    }

    // A new or opened case starts a new history from what the window shows.
    void clearingTheHistoryKeepsTheInputsShown() {
        RecordingReporter reporter;
        auto window = StartWindow(&reporter);
        Type(*window, "txtLength1", "5000");
        Type(*window, "txtXcoordinaat", "100");
        // The undo leaves length 5000 and position 2000; that is the state kept when the history
        // is cleared.
        UndoAction(*window)->trigger();
        const BeamCase shown = window->beamCase();
        window->clearUndoHistory();
        QVERIFY(!UndoAction(*window)->isEnabled());
        QVERIFY(!RedoAction(*window)->isEnabled());
        // Clearing the history leaves the inputs as they are and does not roll them back.
        QVERIFY(window->beamCase() == shown);
        Type(*window, "txtLength1", "6000");
        // The new history reaches back only to the state shown when it was cleared, not to
        // StartCase.
        UndoAction(*window)->trigger();
        QVERIFY(window->beamCase() == shown);
    }
};

KARVELA_GUI_TEST(FrmKarvelaUndoTest);

}  // namespace karvela::testing

#include "frm_karvela_undo_test.moc"
