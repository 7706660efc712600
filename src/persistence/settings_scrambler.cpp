#include "persistence/settings_scrambler.h"

#include <algorithm>
#include <cstdint>

namespace karvela {
namespace {

static_assert(kPlainAlphabet.size() == 85 && kCipherAlphabet.size() == 85);

// Shared by both directions: `from` is the alphabet the input is looked up in, `to` the one its
// substitute comes from. Encoding looks up in plain, decoding in cipher.
std::string Substitute(std::string_view text, std::string_view key, bool decode) {
    std::string plain(kPlainAlphabet);
    std::string cipher(kCipherAlphabet);
    TurnAlphabets(plain, cipher, key);

    std::string result;
    result.reserve(text.size());
    for (const char ch : text) {
        const std::string& from = decode ? cipher : plain;
        const std::string& to = decode ? plain : cipher;
        const std::size_t position = from.find(ch);
        result += position == std::string::npos ? ch : to[position];
        RotateLeft(plain);
        RotateRight(cipher);
    }
    return result;
}

}  // namespace

std::string EncodeText(std::string_view text, std::string_view key) {
    return Substitute(text, key, false);
}

std::string DecodeText(std::string_view text, std::string_view key) {
    return Substitute(text, key, true);
}

void RotateLeft(std::string& text) {
    if (!text.empty()) {
        std::rotate(text.begin(), text.begin() + 1, text.end());
    }
}

void RotateRight(std::string& text) {
    if (!text.empty()) {
        std::rotate(text.rbegin(), text.rbegin() + 1, text.rend());
    }
}

void TurnAlphabets(std::string& plain, std::string& cipher, std::string_view key) {
    if (plain.empty() || cipher.empty()) {
        return;
    }
    // The sum of i * c reaches millions for a long key; only its remainder matters.
    const auto turnsModulo = [key](std::uint64_t length) {
        std::uint64_t turns = 0;
        for (std::size_t i = 0; i < key.size(); ++i) {
            const std::uint64_t code = static_cast<unsigned char>(key[i]);
            turns = (turns + ((i + 1) % length) * code) % length;
        }
        return static_cast<std::ptrdiff_t>(turns);
    };
    const std::ptrdiff_t leftTurns = turnsModulo(plain.size());
    const std::ptrdiff_t rightTurns = turnsModulo(cipher.size());
    std::rotate(plain.begin(), plain.begin() + leftTurns, plain.end());
    std::rotate(cipher.rbegin(), cipher.rbegin() + rightTurns, cipher.rend());
}

}  // namespace karvela
