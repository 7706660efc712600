#include "window_logic/key_filter.h"

#include <gtest/gtest.h>

#include <string>

namespace karvela {
namespace {

struct KeyCase {
    const char* text;  // the box before the key
    int key;
    bool positive;
    char separator;
    int expected;
};

TEST(KeyFilter, DecidesEachKeyFromTheWholeTextBeforeIt) {
    const KeyCase cases[] = {
        {"", '-', false, '.', '-'},           // a sign into an empty load box
        {"-", '-', false, '.', kKeyRefused},  // a second sign
        {"-5", '+', false, '.', kKeyRefused},
        {"5", '-', false, '.', '-'},        // only a sign already in the text refuses one
        {"", '-', true, '.', kKeyRefused},  // lengths take no minus
        {"", '+', true, '.', '+'},
        {"1", '.', true, ',', ','},  // comma locale: a point types a comma
        {"1", ',', true, '.', '.'},  // point locale: a comma types a point
        {"1", ',', true, ',', ','},
        {"1", '.', true, '.', '.'},
        {"1,5", '.', true, ',', kKeyRefused},  // a second separator of either kind
        {"1.5", ',', true, '.', kKeyRefused},
        {"1.5", '.', true, ',', kKeyRefused},
        {"12", '7', true, '.', '7'},
        {"12", 'e', true, '.', kKeyRefused},
        {"12", ' ', true, '.', kKeyRefused},
        {"12", 13, true, '.', kKeyRefused},  // Enter
        {"12", 3, true, '.', kKeyRefused},   // Ctrl+C, Ctrl+V, Ctrl+X
        {"12", 22, true, '.', kKeyRefused},
        {"12", 24, true, '.', kKeyRefused},
        {"12", kKeyBackspace, true, '.', kKeyBackspace},
        {"12", kKeyTab, true, '.', kKeyTab},
    };
    for (const KeyCase& c : cases) {
        EXPECT_EQ(CheckInputNumeric(c.text, c.key, c.positive, c.separator), c.expected)
            << "text \"" << c.text << "\" key " << c.key;
    }
}

TEST(KeyFilter, SixteenCharactersTakeOneMoreKeyThenTheTextIsCut) {
    const std::string sixteen(16, '1');
    EXPECT_EQ(FilterNumericKey(sixteen, '2', true, '.').key, '2');
    EXPECT_FALSE(FilterNumericKey(sixteen, '2', true, '.').cutText);

    const std::string seventeen = sixteen + "2";
    const NumericKeyDecision next = FilterNumericKey(seventeen, kKeyBackspace, true, '.');
    EXPECT_EQ(next.key, kKeyRefused) << "even Backspace is refused past the limit";
    EXPECT_TRUE(next.cutText);
}

TEST(KeyFilter, CountsCharactersNotBytes) {
    EXPECT_EQ(CharacterCount("1\xC2\xB5"
                             "2"),
              3u);  // a two-byte micro sign
    EXPECT_TRUE(
        CheckTextLength("\xC2\xB5\xC2\xB5\xC2\xB5\xC2\xB5\xC2\xB5\xC2\xB5\xC2\xB5\xC2\xB5"));
}

}  // namespace
}  // namespace karvela
