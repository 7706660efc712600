#pragma once

#include <string_view>

#include "string_ids/string_ids.h"

namespace karvela {

// Every text the user sees is looked up by number. English texts have ids 2000-2499; the Dutch
// text of id n is at n + 500, so a caller adds the language offset to the English id. Texts are
// UTF-8; an ampersand marks a caption's access key and "&&" shows one ampersand.
inline constexpr int kLanguageOffsetEnglish = 0;
inline constexpr int kLanguageOffsetDutch = 500;

// 500 for exactly "Nederlands", 0 for "English" and anything else, including no selection.
int LanguageOffset(std::string_view languageText);

// The text of `id` (English id + language offset). Ids without a text, such as the unused
// placeholders, give the empty text.
std::string_view LoadString(int id);

}  // namespace karvela
