#include "app/numeric_field.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>

#include "units/units.h"
#include "window_logic/key_filter.h"

namespace karvela {

TypedNumber ReadTypedNumber(const QString& text, char decimalSeparator) {
    return units::ReadLocaleNumber(text.toStdString(), decimalSeparator);
}

namespace {

inline constexpr char kTooManyCharacters[] = "Too many characters.";

// The character code a key press types, or 0 for a key that types nothing. Ctrl+letter is the
// control character of the letter whatever text the platform attaches to it.
int TypedCharacter(const QKeyEvent& event) {
    const int key = event.key();
    const bool control = event.modifiers().testFlag(Qt::ControlModifier);
    if (control && key >= Qt::Key_A && key <= Qt::Key_Z) {
        return key - Qt::Key_A + 1;
    }
    switch (key) {
        case Qt::Key_Backspace:
            return kKeyBackspace;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            return '\r';
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
        case Qt::Key_Escape:
        case Qt::Key_Delete:
            return 0;  // focus, closing and deleting are not typing
        default:
            break;
    }
    const QString text = event.text();
    if (text.size() != 1) {
        return 0;
    }
    const char16_t c = text.at(0).unicode();
    if (c < 0x20 || c == 0x7F) {
        return 0;
    }
    return c < 0x80 ? static_cast<int>(c) : 0xFFFF;  // anything not ASCII is refused
}

}  // namespace

bool IsWindowUndoKey(const QKeyEvent& event) {
    const QKeyCombination combination = event.keyCombination();
    return event.matches(QKeySequence::Undo) || event.matches(QKeySequence::Redo) ||
           combination == QKeyCombination(Qt::ControlModifier, Qt::Key_Z) ||
           combination == QKeyCombination(Qt::ControlModifier | Qt::ShiftModifier, Qt::Key_Z) ||
           combination == QKeyCombination(Qt::ControlModifier, Qt::Key_Y);
}

bool RefuseUntypedText(QLineEdit* box, QEvent* event) {
    switch (event->type()) {
        case QEvent::KeyPress:
            return static_cast<QKeyEvent*>(event)->matches(QKeySequence::Paste);
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
            return static_cast<QMouseEvent*>(event)->button() == Qt::MiddleButton;
        case QEvent::DragEnter:
        case QEvent::DragMove:
        case QEvent::Drop:
            event->ignore();
            return true;
        case QEvent::InputMethod:
            return !static_cast<QInputMethodEvent*>(event)->commitString().isEmpty();
        case QEvent::ContextMenu: {
            // Copy, cut and select all stay; whatever would insert text goes.
            QMenu* menu = box->createStandardContextMenu();
            for (QAction* action : menu->actions()) {
                if (action->objectName() == QLatin1String("edit-paste") ||
                    action->menu() != nullptr) {
                    menu->removeAction(action);
                }
            }
            menu->setAttribute(Qt::WA_DeleteOnClose);
            menu->popup(static_cast<QContextMenuEvent*>(event)->globalPos());
            return true;
        }
        default:
            return false;
    }
}

NumericKeyFilter::NumericKeyFilter(QLineEdit* box, bool bPositive, char decimalSeparator,
                                   MessageSink tooLong)
    : QObject(box),
      box_(box),
      positive_(bPositive),
      decimalSeparator_(decimalSeparator),
      tooLong_(std::move(tooLong)) {}

bool NumericKeyFilter::eventFilter(QObject* watched, QEvent* event) {
    if (watched != box_) {
        return false;
    }
    // Left unaccepted, the override lets the key reach the window's undo and redo instead of the
    // box's own, which would step back through this box's text alone.
    if (event->type() == QEvent::ShortcutOverride &&
        IsWindowUndoKey(*static_cast<QKeyEvent*>(event))) {
        return true;
    }
    if (RefuseUntypedText(box_, event)) {
        return true;
    }
    if (event->type() != QEvent::KeyPress) {
        return false;
    }
    auto* keyEvent = static_cast<QKeyEvent*>(event);
    const int typed = TypedCharacter(*keyEvent);
    if (typed == 0) {
        return false;
    }
    const QByteArray before = box_->text().toUtf8();
    const NumericKeyDecision decision = FilterNumericKey(
        std::string_view(before.constData(), static_cast<std::size_t>(before.size())), typed,
        positive_, decimalSeparator_);
    if (decision.cutText) {
        // The shortened text goes through the box's change handling like any other edit.
        box_->setText(box_->text().left(static_cast<int>(kMaxBoxCharacters)));
        if (tooLong_) {
            tooLong_(QString::fromLatin1(kTooManyCharacters));
        }
        return true;
    }
    if (decision.key == kKeyRefused) {
        return true;
    }
    if (decision.key != typed) {
        // A separator typed as the locale's own: give the box that character instead.
        const QString replaced(QChar(static_cast<char16_t>(decision.key)));
        QKeyEvent substitute(QEvent::KeyPress, 0, keyEvent->modifiers(), replaced,
                             keyEvent->isAutoRepeat(), static_cast<ushort>(keyEvent->count()));
        QCoreApplication::sendEvent(box_, &substitute);
        return true;
    }
    return false;
}

void InstallNumericFilter(QLineEdit* box, bool bPositive, char decimalSeparator,
                          NumericKeyFilter::MessageSink tooLong) {
    // Typed keys arrive as key presses, which the filter judges; an input method's composed text
    // would bypass them.
    box->setAttribute(Qt::WA_InputMethodEnabled, false);
    box->setAcceptDrops(false);
    box->installEventFilter(
        new NumericKeyFilter(box, bPositive, decimalSeparator, std::move(tooLong)));
}

}  // namespace karvela
