#include "units/box_text.h"

namespace karvela {

std::size_t CharacterCount(std::string_view text) {
    std::size_t count = 0;
    for (const char c : text) {
        // Continuation bytes of a multi-byte character do not start a character.
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) {
            ++count;
        }
    }
    return count;
}

bool CheckTextLength(std::string_view text) {
    return CharacterCount(text) <= kMaxBoxCharacters;
}

}  // namespace karvela
