#pragma once

#include <string_view>

namespace karvela {

// Every text the user sees is looked up by number. English texts have ids 2000-2200; the Dutch
// text of id n is at n + 500, so a caller adds the language offset to the English id. Texts are
// UTF-8; an ampersand marks a caption's access key and "&&" shows one ampersand.
inline constexpr int kLanguageOffsetEnglish = 0;
inline constexpr int kLanguageOffsetDutch = 500;

// The ids other code names. The texts of the calculation's own checks and the editor's refusal to
// overwrite an unread material file sit in ids the table had left unused.
inline constexpr int kStringNoLoadCase = 2001;
inline constexpr int kStringSeeLoadCase = 2039;
inline constexpr int kStringErrorLogWritten = 2055;
inline constexpr int kStringErrorLogNotWritten = 2056;
inline constexpr int kStringErrorAtPosition = 2058;
inline constexpr int kStringLengthNotPositive = 2059;
inline constexpr int kStringResultTooLarge = 2060;
inline constexpr int kStringErrorInLoop1 = 2061;  // loops 2 and 3 follow
inline constexpr int kStringErrorLoadingFunctions = 2064;
inline constexpr int kStringMaterialFileNotRead = 2106;

// 500 for exactly "Nederlands", 0 for "English" and anything else, including no selection.
int LanguageOffset(std::string_view languageText);

// The text of `id` (English id + language offset). Ids without a text, such as the unused
// placeholders, give the empty text.
std::string_view LoadString(int id);

}  // namespace karvela
