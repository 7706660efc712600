/*
 * Tests the settings scrambler. It maps text to text of the same length by substituting through
 * two alphabets that hold the same printable characters in different orders. The key first turns
 * both alphabets to a start position. Each byte found in the plain alphabet is then replaced by
 * the cipher character at the same index, and other bytes pass through. After every byte the plain
 * alphabet rotates left and the cipher alphabet right by one, and decoding with the same key
 * reverses the whole walk.
 */
#include "persistence/settings_scrambler.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace karvela {
namespace {

// Decoding can invert each lookup only if both alphabets hold the same characters, each once. The
// letters, digits and " .-='" listed are what settings lines are made of, and '+' must stay
// outside so the pass-through test below can use it.
TEST(SettingsScrambler, AlphabetsArePermutationsOfOnePrintableSet) {
    std::string plain(kPlainAlphabet);
    std::string cipher(kCipherAlphabet);
    EXPECT_FALSE(std::is_sorted(plain.begin(), plain.end()));
    EXPECT_FALSE(std::is_sorted(cipher.begin(), cipher.end()));
    std::sort(plain.begin(), plain.end());
    std::sort(cipher.begin(), cipher.end());
    EXPECT_EQ(plain, cipher);
    EXPECT_EQ(std::adjacent_find(plain.begin(), plain.end()), plain.end()) << "repeated character";
    EXPECT_TRUE(
        std::all_of(plain.begin(), plain.end(), [](char c) { return c >= ' ' && c < 127; }));
    for (const char c : std::string("AZaz09 .-='")) {
        EXPECT_NE(plain.find(c), std::string::npos) << c;
    }
    EXPECT_EQ(plain.find('+'), std::string::npos);
    EXPECT_EQ(kSettingsKey.size(), 16u);
}

TEST(SettingsScrambler, EveryByteSurvivesARoundTrip) {
    std::string everyByte;
    // 768 bytes, every value three times. The rotation wraps past the alphabet length several
    // times, and bytes both inside and outside the alphabets are covered.
    for (int repeat = 0; repeat < 3; ++repeat) {
        for (int c = 0; c < 256; ++c) {
            everyByte += static_cast<char>(c);
        }
    }
    const std::string encoded = EncodeText(everyByte, kSettingsKey);
    EXPECT_EQ(encoded.size(), everyByte.size());
    EXPECT_NE(encoded, everyByte);
    EXPECT_EQ(DecodeText(encoded, kSettingsKey), everyByte);
}

TEST(SettingsScrambler, Utf8TextSurvivesWithItsSequencesWhole) {
    const std::string text =
        "Material=Aluminium \xC3\x98"
        "20 \xC2\xB5m\r\nLength=200.5";
    const std::string encoded = EncodeText(text, kSettingsKey);
    // Only ASCII is substituted, so the multi-byte sequences stay valid UTF-8 in the output.
    EXPECT_NE(encoded.find("\xC3\x98"), std::string::npos);
    EXPECT_NE(encoded.find("\xC2\xB5"), std::string::npos);
    EXPECT_EQ(DecodeText(encoded, kSettingsKey), text);
}

TEST(SettingsScrambler, LineBreaksAndOtherBytesOutsideTheAlphabetsPassUnchanged) {
    const std::string text = "Support=1\r\nProfile=UD\r\n+\t";
    const std::string encoded = EncodeText(text, kSettingsKey);
    ASSERT_EQ(encoded.size(), text.size());
    for (std::size_t k = 0; k < text.size(); ++k) {
        if (kPlainAlphabet.find(text[k]) == std::string_view::npos) {
            EXPECT_EQ(encoded[k], text[k]) << "at " << k;
        }
    }
    EXPECT_EQ(EncodeText("\r\n\r\n", kSettingsKey), "\r\n\r\n");
    EXPECT_EQ(DecodeText("\r\n\r\n", kSettingsKey), "\r\n\r\n");
    EXPECT_EQ(EncodeText("", kSettingsKey), "");
    EXPECT_EQ(DecodeText("", kSettingsKey), "");
}

// Because the alphabets turn after each byte, one letter repeated ten times meets ten different
// alignments. At least two distinct output characters show the substitution is not fixed per
// letter.
TEST(SettingsScrambler, RepeatedLettersGetDifferentSubstitutes) {
    const std::string encoded = EncodeText("aaaaaaaaaa", kSettingsKey);
    std::string distinct = encoded;
    std::sort(distinct.begin(), distinct.end());
    distinct.erase(std::unique(distinct.begin(), distinct.end()), distinct.end());
    EXPECT_GT(distinct.size(), 1u);
}

TEST(SettingsScrambler, AnotherKeyDoesNotDecode) {
    const std::string text = "Length=200.5";
    const std::string encoded = EncodeText(text, kSettingsKey);
    // A different key turns the alphabets to another start position, so decoding gives other text.
    EXPECT_NE(DecodeText(encoded, "another key 1234"), text);
}

// Files written by earlier runs must stay readable: the constants may never change.
TEST(SettingsScrambler, EncodingIsFixedForGood) {
    EXPECT_EQ(EncodeText("Support=1\r\nSave=1", kSettingsKey), "Bz7@PXorJ\r\nNDLmyM");
}

// The running alphabets written out step by step, as the file format defines them.
std::string EncodeByTurning(std::string_view text, std::string_view key) {
    std::string plain(kPlainAlphabet);
    std::string cipher(kCipherAlphabet);
    // The key sets the alignment before the first byte is looked up.
    TurnAlphabets(plain, cipher, key);
    std::string result;
    for (const char ch : text) {
        const std::size_t position = plain.find(ch);
        result += position == std::string::npos ? ch : cipher[position];
        // Both rotations happen after every byte, found or not, so the alignment used for a byte
        // depends only on its index in the text.
        RotateLeft(plain);
        RotateRight(cipher);
    }
    return result;
}

TEST(SettingsScrambler, SubstitutesAsTheAlphabetsTurnByteAfterByte) {
    std::string text;
    for (int k = 0; k < 1000; ++k) {
        // 32 + (k * 7) % 95 runs through every code from 32 to 126 once per 95 values of k, since
        // 7 and 95 share no factor. Each printable character is therefore encoded at many
        // alignments.
        text += static_cast<char>(32 + (k * 7) % 95);
    }
    EXPECT_EQ(EncodeText(text, kSettingsKey), EncodeByTurning(text, kSettingsKey));
}

TEST(SettingsScrambler, RotationsMoveOneCharacter) {
    std::string text = "abc";
    RotateLeft(text);
    EXPECT_EQ(text, "bca");
    RotateRight(text);
    RotateRight(text);
    EXPECT_EQ(text, "cab");
    std::string empty;
    // An empty string has no character to move, and both rotations leave it as it is.
    RotateLeft(empty);
    RotateRight(empty);
    EXPECT_EQ(empty, "");
}

// The reference turns the alphabets i times the key byte's code for the byte at one-based index i.
// For sixteen '~' (126) that is 126 × 136 = 17136 turns, which TurnAlphabets must match without
// stepping each one. An empty key turns nothing.
TEST(SettingsScrambler, KeySetupTakenModuloGivesTheSameAlphabetsAsTurningOneByOne) {
    for (const std::string_view key :
         {kSettingsKey, std::string_view("~~~~~~~~~~~~~~~~"), std::string_view("")}) {
        std::string plain(kPlainAlphabet);
        std::string cipher(kCipherAlphabet);
        for (std::size_t i = 1; i <= key.size(); ++i) {
            // Casting through unsigned char makes a key byte above 127 count as 128 to 255, not as
            // a negative number.
            const auto code = static_cast<unsigned char>(key[i - 1]);
            for (std::size_t turn = 0; turn < i * code; ++turn) {
                RotateLeft(plain);
                RotateRight(cipher);
            }
        }
        std::string fastPlain(kPlainAlphabet);
        std::string fastCipher(kCipherAlphabet);
        TurnAlphabets(fastPlain, fastCipher, key);
        EXPECT_EQ(fastPlain, plain) << key;
        EXPECT_EQ(fastCipher, cipher) << key;
    }
}

}  // namespace
}  // namespace karvela
