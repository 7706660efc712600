#pragma once

#include <string>
#include <string_view>

namespace karvela {

// Text files on disk are single-byte Windows-1252; the program works in UTF-8. Decoding never
// fails: the five bytes Windows-1252 leaves undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) become the
// control characters of the same number, so any file, even a binary one, survives a round trip.
std::string Cp1252ToUtf8(std::string_view bytes);

// Every character Windows-1252 cannot hold, and every byte that is not valid UTF-8, becomes "?".
std::string Utf8ToCp1252(std::string_view text);

}  // namespace karvela
