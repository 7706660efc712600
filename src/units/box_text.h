#pragma once

#include <cstddef>
#include <string_view>

namespace karvela {

// How much text a number box holds, for every reader of a box's text: the window's key filter and
// the case files that store what the boxes showed.

// A box holds 16 characters; the window's test runs before each key, so typing reaches 17.
inline constexpr std::size_t kMaxBoxCharacters = 16;

// Characters of a UTF-8 text (pasted text need not be ASCII).
std::size_t CharacterCount(std::string_view text);

// True when the text has at most 16 characters; otherwise a key must be refused and the text cut
// to its first 16 characters.
bool CheckTextLength(std::string_view text);

}  // namespace karvela
