/*
 * Checks the key filter of the number boxes. It covers which keys each box takes, judged by the
 * text they would make and by the locale's separator, as well as the seventeen-character limit and
 * the refusal of pasted or dropped text. It also checks that the undo and redo keys reach the
 * window's own shortcuts. Most tests type into a fresh main window. The undo test builds a bare
 * QWidget with one filtered QLineEdit and two actions, so the counts come from those shortcuts
 * alone.
 */
#include "app/numeric_field.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include "gui_test_registry.h"
#include "window_test_support.h"

namespace karvela::testing {

namespace {

// Types `keys` into the box: "\b" is Backspace, "\r" Enter, "^X" Ctrl+X.
void TypeKeys(QLineEdit* box, const QString& keys) {
    // Reads the string left to right. A '^' takes the next character as the letter of a Ctrl key,
    // and a '^' at the very end is typed as itself.
    for (int i = 0; i < keys.size(); ++i) {
        const QChar c = keys.at(i);
        if (c == QLatin1Char('\b')) {
            QTest::keyClick(box, Qt::Key_Backspace);
        } else if (c == QLatin1Char('\r')) {
            QTest::keyClick(box, Qt::Key_Return);
        } else if (c == QLatin1Char('^') && i + 1 < keys.size()) {
            // Qt::Key_A to Qt::Key_Z follow the letters' codes, so an upper-case letter maps by
            // its offset from 'A': "^C" becomes Ctrl+C.
            const auto key = static_cast<Qt::Key>(Qt::Key_A + (keys.at(++i).unicode() - 'A'));
            QTest::keyClick(box, key, Qt::ControlModifier);
        } else {
            QTest::keyClicks(box, QString(c));
        }
    }
}

}  // namespace

class NumericFieldTest : public GuardedWindowTest {
    Q_OBJECT

private slots:
    void keysAreFilteredByTheWholeText_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("before");
        QTest::addColumn<bool>("selectAll");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("after");
        // Each row gives the locale, the box's objectName, its starting text, whether that text is
        // selected, the keys typed and the text expected.
        QTest::newRow("minus into a load") << "en_US"
                                           << "txtLoad1_0"
                                           << "" << false << "-"
                                           << "-";
        // After the first '-', both the '+' and the second '-' are refused, so only the 5 follows.
        QTest::newRow("second sign refused") << "en_US"
                                             << "txtLoad1_0"
                                             << "" << false << "-+-5"
                                             << "-5";
        QTest::newRow("minus into L refused") << "en_US"
                                              << "txtLength1"
                                              << "" << false << "-2"
                                              << "2";
        // With all of -5 selected, the typed '-' is refused and the selected text stays as it was.
        QTest::newRow("selected -5 keeps its sign") << "en_US"
                                                    << "txtLoad1_0"
                                                    << "-5" << true << "-"
                                                    << "-5";
        QTest::newRow("comma types a point") << "en_US"
                                             << "txtA1_0"
                                             << "" << false << "1,5"
                                             << "1.5";
        QTest::newRow("point types a comma") << "nl_NL"
                                             << "txtA1_0"
                                             << "" << false << "1.5"
                                             << "1,5";
        // The first comma is kept; then the '.', which would type a second comma, and the trailing
        // ',' are refused, while the digits 5 and 2 still go in.
        QTest::newRow("second separator refused") << "nl_NL"
                                                  << "txtA1_0"
                                                  << "" << false << "1,5.2,"
                                                  << "1,52";
        QTest::newRow("letters, blank and Enter refused") << "en_US"
                                                          << "txtA1_0"
                                                          << "" << false << "1e 2\r"
                                                          << "12";
        // Ctrl+C, Ctrl+V and Ctrl+X are all refused; a cut would otherwise have removed the
        // selected 123.
        QTest::newRow("copy, paste and cut refused") << "en_US"
                                                     << "txtA1_0"
                                                     << "123" << true << "^C^V^X"
                                                     << "123";
        QTest::newRow("Backspace passes") << "en_US"
                                          << "txtA1_0"
                                          << "123" << false << "\b\b"
                                          << "1";
    }

    void keysAreFilteredByTheWholeText() {
        QFETCH(QString, locale);
        QFETCH(QString, box);
        QFETCH(QString, before);
        QFETCH(bool, selectAll);
        QFETCH(QString, keys);
        QFETCH(QString, after);
        RecordingReporter reporter;
        auto window = MakeWindow(&reporter, QLocale(locale));
        auto* edit = Find<QLineEdit>(*window, box);
        QVERIFY(edit != nullptr);
        edit->setText(before);
        edit->setFocus();
        // Puts the cursor after the text without selecting, so typed keys are appended unless
        // selectAll follows.
        edit->end(false);
        if (selectAll) {
            edit->selectAll();
        }
        TypeKeys(edit, keys);
        QCOMPARE(edit->text(), after);
    }

    // Sixteen characters take one more; the next key is refused, the text cut back to sixteen
    // and read again, and the user told.
    void theSeventeenthCharacterIsTheLast() {
        RecordingReporter reporter;
        auto window = MakeWindow(&reporter);
        auto* length = Find<QLineEdit>(*window, "txtLength1");
        length->clear();
        length->setFocus();
        // The length is the box's text divided by 1000: the sixteen characters ending in 123 give
        // 0.123, and the seventeenth, 4, makes 1234 and 1.234.
        QTest::keyClicks(length, QStringLiteral("0000000000000123"));
        QTest::keyClicks(length, QStringLiteral("4"));
        QCOMPARE(length->text().size(), 17);
        QCOMPARE(window->beamState().slot[0].L, 1.234);
        // Even Backspace counts as the next key here, so instead of deleting, it makes the box cut
        // its text back to the first sixteen characters.
        QTest::keyClick(length, Qt::Key_Backspace);
        QCOMPARE(length->text(), QStringLiteral("0000000000000123"));
        QCOMPARE(guard_->takeMessages(), QStringList{QStringLiteral("Too many characters.")});
        QCOMPARE(window->beamState().slot[0].L, 0.123);
        // The fixed-length label mirrors the box's text after the cut.
        QCOMPARE(Find<QLabel>(*window, "lblLfixed_1")->text(), length->text());
    }

    // Pasting is refused as Ctrl+V is, by every other way too: Shift+Insert, a drop of dragged
    // text, the middle button and the context menu's Paste (which the menu no longer offers).
    void textFromElsewhereIsRefusedLikeCtrlV() {
        RecordingReporter reporter;
        auto window = MakeWindow(&reporter);
        auto* length = Find<QLineEdit>(*window, "txtLength1");
        const QString before = length->text();
        const double lengthBefore = window->beamState().slot[0].L;
        // Fifty digits, far past the seventeen-character limit, so any path that let the text in
        // would change both the text and the length.
        const QString pasted = QStringLiteral("12345678901234567890123456789012345678901234567890");
        QGuiApplication::clipboard()->setText(pasted);
        length->setFocus();
        length->end(false);

        // Three keyboard and mouse paths come first, then a drag-enter and a drop sent straight to
        // the box.
        QTest::keyClick(length, Qt::Key_V, Qt::ControlModifier);
        QTest::keyClick(length, Qt::Key_Insert, Qt::ShiftModifier);
        QTest::mouseClick(length, Qt::MiddleButton);
        QMimeData dropped;
        dropped.setText(pasted);
        QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &dropped, Qt::LeftButton, {});
        QCoreApplication::sendEvent(length, &enter);
        QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &dropped, Qt::LeftButton, {});
        QCoreApplication::sendEvent(length, &drop);
        QCOMPARE(length->text(), before);
        QCOMPARE(window->beamState().slot[0].L, lengthBefore);

        // The timer is queued before the context menu event so that it runs while the menu is
        // open. It checks that the menu offers no action named edit-paste, then closes the menu.
        QTimer::singleShot(0, [] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            QVERIFY(menu != nullptr);
            for (const QAction* action : menu->actions()) {
                QVERIFY(action->objectName() != QLatin1String("edit-paste"));
            }
            menu->close();
        });
        QContextMenuEvent context(QContextMenuEvent::Mouse, QPoint(5, 5),
                                  length->mapToGlobal(QPoint(5, 5)));
        QCoreApplication::sendEvent(length, &context);
        // Waits until the menu has gone, so the text is compared only after the menu has closed.
        QTRY_COMPARE(QApplication::activePopupWidget(), nullptr);
        QCOMPARE(length->text(), before);
    }

    void undoKeysPassTheBoxToTheWindow_data() {
        // Each row gives the key combination and how many times the undo and redo actions must
        // fire.
        QTest::addColumn<QKeyCombination>("keys");
        QTest::addColumn<int>("undone");
        QTest::addColumn<int>("redone");
        QTest::newRow("Ctrl+Z") << QKeyCombination(Qt::ControlModifier, Qt::Key_Z) << 1 << 0;
        QTest::newRow("Ctrl+Shift+Z")
            << QKeyCombination(Qt::ControlModifier | Qt::ShiftModifier, Qt::Key_Z) << 0 << 1;
        QTest::newRow("Ctrl+Y") << QKeyCombination(Qt::ControlModifier, Qt::Key_Y) << 0 << 1;
        // Ctrl+X fires neither action and, since it is refused, leaves the text as it was.
        QTest::newRow("Ctrl+X stays refused")
            << QKeyCombination(Qt::ControlModifier, Qt::Key_X) << 0 << 0;
    }

    // A box that has the focus lets the undo and redo keys through to its window's shortcuts, and
    // its own undo, which would take back the box's typing alone, never runs.
    void undoKeysPassTheBoxToTheWindow() {
        QFETCH(QKeyCombination, keys);
        QFETCH(int, undone);
        QFETCH(int, redone);
        QWidget window;
        auto* box = new QLineEdit(&window);
        InstallNumericFilter(box, true, '.', {});
        auto* undo = new QAction(&window);
        undo->setShortcut(QKeySequence(Qt::ControlModifier | Qt::Key_Z));
        auto* redo = new QAction(&window);
        redo->setShortcuts({QKeySequence(Qt::ControlModifier | Qt::ShiftModifier | Qt::Key_Z),
                            QKeySequence(Qt::ControlModifier | Qt::Key_Y)});
        window.addActions({undo, redo});
        int undoCount = 0;
        int redoCount = 0;
        connect(undo, &QAction::triggered, &window, [&undoCount] { ++undoCount; });
        connect(redo, &QAction::triggered, &window, [&redoCount] { ++redoCount; });
        // Window shortcuts fire only in the active window, hence showing it and waiting before any
        // key is sent.
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        box->setFocus();
        QTest::keyClicks(box, QStringLiteral("12"));

        // Sends the key with its modifiers straight to the box, the widget that has the focus.
        QTest::keyClick(box, keys.key(), keys.keyboardModifiers());
        QCOMPARE(undoCount, undone);
        QCOMPARE(redoCount, redone);
        // An unchanged "12" shows that the box's own undo did not take back its typing.
        QCOMPARE(box->text(), QStringLiteral("12"));
    }
};

KARVELA_GUI_TEST(NumericFieldTest);

}  // namespace karvela::testing

#include "numeric_field_test.moc"
