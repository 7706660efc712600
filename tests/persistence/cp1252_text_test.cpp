#include "persistence/cp1252_text.h"

#include <gtest/gtest.h>

#include <string>

namespace karvela {
namespace {

TEST(Cp1252Text, MaterialNameSurvivesARoundTrip) {
    const std::string name = "Aluminium Ø20 µm";
    const std::string onDisk = Utf8ToCp1252(name);
    EXPECT_EQ(onDisk,
              "Aluminium \xD8"
              "20 \xB5m");
    EXPECT_EQ(Cp1252ToUtf8(onDisk), name);
}

struct CharacterCase {
    std::string utf8;
    std::string cp1252;
};

TEST(Cp1252Text, MapsTheCharactersOfTheCodePage) {
    const CharacterCase cases[] = {
        {"€", "\x80"},      {"‚", "\x82"}, {"“”", "\x93\x94"}, {"Œœ", "\x8C\x9C"}, {"Ÿ", "\x9F"},
        {"\u00A0", "\xA0"}, {"ÿ", "\xFF"}, {"\r\n", "\r\n"},   {"", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Utf8ToCp1252(c.utf8), c.cp1252) << c.utf8;
        EXPECT_EQ(Cp1252ToUtf8(c.cp1252), c.utf8) << c.utf8;
    }
}

TEST(Cp1252Text, WhatTheCodePageCannotHoldBecomesAQuestionMark) {
    const CharacterCase cases[] = {
        {"Ā", "?"},                     // Latin Extended-A outside the code page
        {"日本", "??"},                 // one mark per character, not per byte
        {"a\xF0\x9F\x98\x80z", "a?z"},  // outside the Basic Multilingual Plane
        {"\u0085", "?"},                // a C1 control the code page does not define
        {"\xFF", "?"},                  // not UTF-8 at all
        {"x\xC3", "x?"},                // sequence cut short at the end
        {"\xC0\xAF", "??"},             // overlong form of "/"
        {"\xED\xA0\x80", "???"},        // surrogate
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Utf8ToCp1252(c.utf8), c.cp1252);
    }
}

TEST(Cp1252Text, EveryByteSurvivesARoundTrip) {
    std::string allBytes;
    for (int byte = 0; byte < 256; ++byte) {
        allBytes.push_back(static_cast<char>(byte));
    }
    EXPECT_EQ(Utf8ToCp1252(Cp1252ToUtf8(allBytes)), allBytes);
}

}  // namespace
}  // namespace karvela
