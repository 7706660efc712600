#pragma once

#include <QObject>
#include <QString>
#include <functional>

#include "analysis/load_inputs.h"

class QEvent;
class QKeyEvent;
class QLineEdit;

namespace karvela {

// A numeric box's text as the number it holds, in the box's own unit: the empty text is 0,
// nothing for a text that is no number.
TypedNumber ReadTypedNumber(const QString& text, char decimalSeparator);

// The one numeric box of the program: every box that takes a number gets this key filter, which
// applies the length limit and the character rules to each key before the box sees it. Keys that
// produce no character (arrows, Delete, Home) pass untouched, as do Escape and Enter's window
// handling; Ctrl+C, Ctrl+V and Ctrl+X count as the characters 3, 22 and 24 and are refused.
// The undo and redo keys go past the box to the window's shortcuts.
class NumericKeyFilter : public QObject {
    Q_OBJECT
public:
    using MessageSink = std::function<void(const QString& message)>;

    // bPositive refuses the minus sign. `tooLong` shows "Too many characters.".
    NumericKeyFilter(QLineEdit* box, bool bPositive, char decimalSeparator, MessageSink tooLong);

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLineEdit* box_;
    bool positive_;
    char decimalSeparator_;
    MessageSink tooLong_;
};

// Ctrl+Z, Ctrl+Shift+Z, Ctrl+Y and the platform's own undo and redo keys: they belong to the
// window's undo and redo from every control, a number box included.
bool IsWindowUndoKey(const QKeyEvent& event);

// Text that would reach a number box other than by a typed key: the platform's paste keys
// (Shift+Insert), the middle button's selection paste, dropped text, the context menu's Paste and
// an input method's commit. Each is refused, as Ctrl+V is: the key rules judge one typed key
// against the text before it, and a pasted text could hold anything, of any length. True when
// `event` was such an entry and must be eaten; a context menu is then shown without Paste.
bool RefuseUntypedText(QLineEdit* box, QEvent* event);

// Installs a filter owned by the box.
void InstallNumericFilter(QLineEdit* box, bool bPositive, char decimalSeparator,
                          NumericKeyFilter::MessageSink tooLong);

}  // namespace karvela
