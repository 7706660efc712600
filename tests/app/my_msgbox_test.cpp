/*
 * Checks MyMsgbox's layout against its text, its font when opened under the main window, and that
 * its OK button ends the modal wait of ShowMessage. Only okClosesIt needs a ModalResponder,
 * because ShowMessage does not return until the box is answered.
 */
#include "app/my_msgbox.h"

#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "gui_test_registry.h"
#include "window_logic/twips.h"
#include "window_test_support.h"

namespace karvela::testing {

class MyMsgboxTest : public QObject {
    Q_OBJECT

private slots:
    // 600 twips wider than its text, the OK button centred below it.
    void sizesItselfToItsText() {
        const QString text(QStringLiteral("A long message that needs a wide window to be read"));
        MyMsgbox box(text);
        QCOMPARE(box.lblMsgBox->text(), text);
        // This leaves 300 twips on each side of the label: the label starts at 300 and the box is
        // 600 wider than the label.
        QCOMPARE(box.width(), box.lblMsgBox->width() + TwipsToPixels(600));
        QCOMPARE(box.lblMsgBox->x(), TwipsToPixels(300));
        const int buttonCentre = box.cmdOK->x() + box.cmdOK->width() / 2;
        // The check allows one pixel because halving an odd width rounds down.
        QVERIFY(qAbs(buttonCentre - box.width() / 2) <= 1);
        QVERIFY(box.cmdOK->geometry().bottom() < box.height());
        QVERIFY(box.cmdOK->geometry().top() > box.lblMsgBox->geometry().bottom());
        QVERIFY(box.cmdOK->isDefault());
    }

    // The message of a copied report as the main window shows it, to look at.
    void rendersWithTheWindowsFont() {
        RecordingReporter reporter;
        auto window = MakeWindow(&reporter);
        // With the main window as its parent, the box must use the window's font.
        MyMsgbox box(QStringLiteral("Data copied to the Clipboard."), window.get());
        QCOMPARE(box.font(), window->font());
        QVERIFY(QDir().mkpath(QStringLiteral(KARVELA_TEST_OUTPUT_DIR)));
        QVERIFY(box.grab().save(QStringLiteral(KARVELA_TEST_OUTPUT_DIR "/MyMsgbox.png")));
    }

    void okClosesIt() {
        bool clicked = false;
        ModalResponder responder;
        responder.onType<MyMsgbox>([&clicked](MyMsgbox& box) {
            QTest::mouseClick(box.cmdOK, Qt::LeftButton);
            clicked = true;
        });
        // ShowMessage returns only after the responder's timer has found the box and clicked OK;
        // an empty takeMessages shows that no other window opened.
        ShowMessage(QStringLiteral("Too many characters."));
        QVERIFY(clicked);
        QCOMPARE(responder.takeMessages(), QStringList());
    }
};

KARVELA_GUI_TEST(MyMsgboxTest);

}  // namespace karvela::testing

#include "my_msgbox_test.moc"
