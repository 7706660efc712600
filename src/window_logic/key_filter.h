#pragma once

#include <cstddef>
#include <string_view>

#include "units/box_text.h"

namespace karvela {

// The rules every numeric box applies to a typed key before the key reaches the box. Keys are the
// character codes a key press produces: printable ASCII, 8 Backspace, 9 Tab, 13 Enter, 1-26 for
// Ctrl+letter. The rules look at the box's whole text as it was before the key, never at the
// caret or the selection, so "-5" fully selected still refuses a new "-".

inline constexpr int kKeyRefused = 0;
inline constexpr int kKeyBackspace = 8;
inline constexpr int kKeyTab = 9;

// The key that reaches the box: the key itself, a typed "." or "," turned into the locale's
// separator, or kKeyRefused. bPositive refuses the minus sign.
int CheckInputNumeric(std::string_view text, int key, bool bPositive, char decimalSeparator);

struct NumericKeyDecision {
    int key = kKeyRefused;  // what reaches the box
    bool cutText = false;   // the text was too long: cut it and tell the user
};

// Both rules in their order: the length first, then the characters.
NumericKeyDecision FilterNumericKey(std::string_view text, int key, bool bPositive,
                                    char decimalSeparator);

}  // namespace karvela
