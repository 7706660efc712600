#include "persistence/settings_scrambler.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace karvela {
namespace {

static_assert(kPlainAlphabet.size() == 85 && kCipherAlphabet.size() == kPlainAlphabet.size());

// After k bytes the plain alphabet has turned k places left and the cipher alphabet k places
// right, so the partner of a character found at index q of one alphabet (as set up by the key)
// lies 2k places further in the other: backwards when encoding, forwards when decoding. Working
// with that offset instead of turning both alphabets per byte keeps a long text linear.
std::string Substitute(std::string_view text, std::string_view key, bool decode) {
    std::string plain(kPlainAlphabet);
    std::string cipher(kCipherAlphabet);
    TurnAlphabets(plain, cipher, key);
    const std::string& from = decode ? cipher : plain;
    const std::string& to = decode ? plain : cipher;

    constexpr int kLength = static_cast<int>(kPlainAlphabet.size());
    std::array<int, 256> indexOf;
    indexOf.fill(-1);
    for (int q = kLength - 1; q >= 0; --q) {
        indexOf[static_cast<unsigned char>(from[q])] = q;
    }

    std::string result;
    result.reserve(text.size());
    int offset = 0;  // 2k modulo the alphabet's length
    for (const char ch : text) {
        const int q = indexOf[static_cast<unsigned char>(ch)];
        if (q < 0) {
            result += ch;
        } else {
            result += to[decode ? (q + offset) % kLength : (q - offset + kLength) % kLength];
        }
        offset = (offset + 2) % kLength;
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
