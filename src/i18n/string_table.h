#pragma once

#include <string_view>

#include "string_ids/string_ids.h"

namespace karvela {

// Every text the user sees is looked up by its English id, 2000-2499, and the language. The
// language is named by its offset in the table (the Dutch text of id n is stored as n + 500);
// only the table adds it. Texts are UTF-8; an ampersand marks a caption's access key and "&&"
// shows one ampersand.
inline constexpr int kLanguageOffsetEnglish = 0;
inline constexpr int kLanguageOffsetDutch = 500;

// 500 for exactly "Nederlands", 0 for "English" and anything else, including no selection.
int LanguageOffset(std::string_view languageText);

// The text of English id `id` in the language of `languageOffset` (kLanguageOffsetEnglish or
// kLanguageOffsetDutch). Ids without a text, such as the unused placeholders, give the empty
// text, and so do ids outside the English range and any other offset.
std::string_view LoadString(int id, int languageOffset);

}  // namespace karvela
