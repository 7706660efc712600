/*
 * Decides which typed key reaches a numeric box: the text's length first, then at most one sign
 * and one decimal separator, only digits and editing keys, and the locale's separator for either
 * separator key.
 */
#include "window_logic/key_filter.h"

namespace karvela {

namespace {

bool Contains(std::string_view text, char a, char b) {
    return text.find(a) != std::string_view::npos || text.find(b) != std::string_view::npos;
}

bool IsDigit(int key) {
    return key >= '0' && key <= '9';
}

}  // namespace

int CheckInputNumeric(std::string_view text, int key, bool bPositive, char decimalSeparator) {
    // One sign per text wherever it stands, so '+' typed into "5-" is refused as well.
    if ((key == '+' || key == '-') && Contains(text, '+', '-')) {
        return kKeyRefused;
    }
    // Both separators count, so "1,5" refuses a '.' even where '.' is the locale's.
    if ((key == ',' || key == '.') && Contains(text, ',', '.')) {
        return kKeyRefused;
    }
    // Either separator key types the locale's own, so the number always reads back.
    if (key == ',' && decimalSeparator != ',') {
        key = '.';
    } else if (key == '.' && decimalSeparator != '.') {
        key = ',';
    }
    const bool accepted = key == kKeyBackspace || key == kKeyTab || key == '+' || key == ',' ||
                          key == '-' || key == '.' || IsDigit(key);
    if (!accepted) {
        return kKeyRefused;
    }
    if (bPositive && key == '-') {
        return kKeyRefused;
    }
    return key;
}

NumericKeyDecision FilterNumericKey(std::string_view text, int key, bool bPositive,
                                    char decimalSeparator) {
    // A text over the limit refuses every key, even Backspace, and asks the caller to cut it.
    if (!CheckTextLength(text)) {
        return {kKeyRefused, true};
    }
    return {CheckInputNumeric(text, key, bPositive, decimalSeparator), false};
}

}  // namespace karvela
