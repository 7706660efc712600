#pragma once

#include <string>
#include <string_view>

namespace karvela {

// The settings file is stored scrambled so that it is not edited by hand by accident. This is not
// protection: the key and both alphabets sit in the program for anyone to read.
//
// Two alphabets of the same 85 printable ASCII characters are turned against each other by the
// key, then advanced one place for every byte processed, so a character's substitute depends on
// its position in the whole text. Bytes outside the alphabets (CR, LF, the bytes of multi-byte
// UTF-8 sequences) pass unchanged but still advance the alphabets: the output always has the
// input's length and line structure, and any byte string survives a round trip.
inline constexpr std::string_view kPlainAlphabet =
    "eqwYcWTFL[mJdUp=95R2fr3X]bh<;$-)1KQySZD(gv!@4M6 *'V?%uzl0jAI#nxiE/.NHBGOoasCP>7:8&_tk";
inline constexpr std::string_view kCipherAlphabet =
    ")pCQ%21:$i;vW]hEUBRx*e3#f(>Vq-Duz9T4c mGOI/8_Pa&jwHyoYnsAgF0=lb5?[MrZ<S.kK@d7X6'NLJt!";
// Fixed for good: a settings file written with another key decodes to lines of noise, and every
// setting then falls back to its default.
inline constexpr std::string_view kSettingsKey = "tK4v#Rq8Lm2_ZpW7";

std::string EncodeText(std::string_view text, std::string_view key);
std::string DecodeText(std::string_view text, std::string_view key);

// The first character moves to the end; an empty text stays empty.
void RotateLeft(std::string& text);
// The last character moves to the front; an empty text stays empty.
void RotateRight(std::string& text);

// Key setup: for the i-th key character (from 1) with byte value c, plain is turned left and
// cipher right i * c times. Both alphabets have the same length, so the turns are taken modulo
// that length, which gives the same alphabets.
void TurnAlphabets(std::string& plain, std::string& cipher, std::string_view key);

}  // namespace karvela
