/*
 * Shows a modal message window whose label sizes itself to the text, with the OK button and the
 * window laid out around the label's measured size. The label's pixel size is converted to twips
 * for ShowMessageLayout, and the rectangles it returns are converted back to pixels. The
 * constructor has to run buildControls, configure and connectControls in that order, because
 * configure sizes the label and button and the connection needs the button. ShowMessage creates
 * the window on the heap, runs it, and deletes it through a guarded pointer.
 */
#include "app/my_msgbox.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScreen>

#include "app/set_form_colors.h"
#include "window_logic/message_window_layout.h"
#include "window_logic/twips.h"

namespace karvela {

namespace {

// Each of the four fields is converted on its own, so the right edge is the rounded left plus the
// rounded width.
QRect PixelRect(const TwipsRect& rect) {
    return {TwipsToPixels(rect.left), TwipsToPixels(rect.top), TwipsToPixels(rect.width),
            TwipsToPixels(rect.height)};
}

}  // namespace

MyMsgbox::MyMsgbox(const QString& text, QWidget* parent) : QDialog(parent) {
    buildControls();
    configure(text);
    connectControls();
}

void MyMsgbox::buildControls() {
    lblMsgBox = new QLabel(this);
    cmdOK = new QPushButton(QStringLiteral("OK"), this);
}

void MyMsgbox::configure(const QString& text) {
    setObjectName(QStringLiteral("MyMsgbox"));
    setWindowTitle(QString());
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::CustomizeWindowHint | Qt::WindowCloseButtonHint);
    setModal(true);
    // The parent's font is taken only when there is a parent; a window without one keeps the
    // application's font.
    if (parent() != nullptr) {
        setFont(parentWidget()->font());
    }
    lblMsgBox->setObjectName(QStringLiteral("lblMsgBox"));
    lblMsgBox->setAlignment(Qt::AlignCenter);
    lblMsgBox->setText(text);
    // adjustSize has to follow setText, because the label's width and height read just below are
    // the text's own size and drive the whole layout.
    lblMsgBox->adjustSize();
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setDefault(true);
    cmdOK->setAutoDefault(true);

    const MessageWindowLayout layout = ShowMessageLayout(
        PixelsToTwips(lblMsgBox->width()), PixelsToTwips(lblMsgBox->height()), 1215, 375);
    lblMsgBox->setGeometry(PixelRect(layout.label));
    cmdOK->setGeometry(PixelRect(layout.button));
    setFixedSize(TwipsToPixels(layout.windowWidth), TwipsToPixels(layout.clientHeight));
    SetFormColors(this);

    // The window is centred on the primary screen's available area; with no primary screen it
    // stays where Qt places it.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        QRect frame = rect();
        frame.moveCenter(screen->availableGeometry().center());
        move(frame.topLeft());
    }
}

void MyMsgbox::connectControls() {
    connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);
}

void ShowMessage(const QString& text, QWidget* parent) {
    // On the heap and guarded, not on the stack: should code close and delete the parent while the
    // box is open, the parent deletes the box as its child, and nothing deletes it a second time.
    const QPointer<MyMsgbox> box = new MyMsgbox(text, parent);
    box->exec();
    // If the parent was deleted during exec, the guarded pointer is null and deleting it does
    // nothing.
    delete box.data();
}

}  // namespace karvela
