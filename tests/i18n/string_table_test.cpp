/*
 * Pins the string table: which language names select Dutch, the texts behind sample ids in both
 * languages, the ids and offsets that give the empty text, and that every row of StringTableRows
 * has two non-empty texts that LoadString returns unchanged.
 */
#include "i18n/string_table.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "i18n/string_table_data.h"

namespace karvela {
namespace {

struct OffsetCase {
    std::string language;
    int offset;
};

// Only the exact string "Nederlands" gives offset 500; a lower-case first letter, a trailing
// blank, the empty string and the language prompt all fall back to English at 0.
TEST(LanguageOffset, OnlyExactlyNederlandsSelectsDutch) {
    const OffsetCase cases[] = {
        {"Nederlands", 500}, {"English", 0},     {"", 0},
        {"nederlands", 0},   {"Nederlands ", 0}, {"Select language", 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(LanguageOffset(c.language), c.offset) << '"' << c.language << '"';
    }
}

struct LookupCase {
    int id;
    std::string text;
};

TEST(StringTable, LooksUpEnglishAndDutchById) {
    const LookupCase cases[] = {
        {2000, "No results"},
        {2500, "Geen resultaat"},
        {2021, "Loads && Dimensions"},  // the double ampersand shows one
        {2520, "S&peciaal"},
        {2036, "Maximum "},          // the trailing blank is part of the caption
        {2057, " Select material"},  // the leading blank sorts the prompt first
        {2055, "An error message (ErrorKarvela.log) has been written in 'My Documents'."},
        {2555, "Een foutmelding (ErrorKarvela.log) is geschreven in 'Mijn Documenten'."},
        {2056, "Could not write error message in 'My Documents'."},
        {2556, "Het schrijven van een foutmelding is niet gelukt."},
        {2626, "Propped."},
        {2663, "Vierkant met rond gat"},
        {2200, "Elastic line"},
        {2700, "Elastische lijn"},
        {2201, "Diagrams"},
        {2701, "Diagrammen"},
        {2250, "Check"},
        {2750, "Toets"},
        {2274, "not calculated"},
        {2774, "niet berekend"},
    };
    // The table's own numbering: a number from 2500 is the Dutch text of the English id 500 below.
    for (const auto& c : cases) {
        // Maps a Dutch id back to its English id and looks it up with the Dutch offset: 2520 is
        // read as id 2020 at offset 500, and 2000 stays 2000 at offset 0.
        const bool dutch = c.id >= 2500;
        EXPECT_EQ(LoadString(dutch ? c.id - 500 : c.id,
                             dutch ? kLanguageOffsetDutch : kLanguageOffsetEnglish),
                  c.text)
            << "id " << c.id;
    }
}

// Mixes ids inside the table's range that hold no text with ids outside it. 2500 and 2593 passed
// as ids rather than reached through the offset are empty too, so the Dutch texts are found only
// by adding the offset. The int extremes must also come back empty.
TEST(StringTable, PlaceholdersAndUnknownIdsGiveTheEmptyText) {
    const int ids[] = {2084, 2093, 2118, 2124, 2450, 2110, 2050, 2053,    1999,
                       2489, 2499, 2500, 2593, 0,    -1,   -500, INT_MIN, INT_MAX};
    for (const int id : ids) {
        for (const int offset : {kLanguageOffsetEnglish, kLanguageOffsetDutch}) {
            EXPECT_TRUE(LoadString(id, offset).empty())
                << "id " << id << " offset " << offset << ": " << LoadString(id, offset);
        }
    }
}

// Any offset other than 0 and 500 gives nothing, including 499 and 501 on either side of the Dutch
// offset and the int extremes.
TEST(StringTable, OnlyTheTwoLanguagesHaveTexts) {
    for (const int offset : {1, -500, 499, 501, 1000, INT_MIN, INT_MAX}) {
        EXPECT_TRUE(LoadString(kStringNoLoadCase, offset).empty()) << "offset " << offset;
    }
}

// Both texts of every row must be non-empty, which keeps the empty text free to mean that nothing
// was found for an id or an offset.
TEST(StringTable, EveryTextExistsInBothLanguages) {
    for (const auto& row : StringTableRows()) {
        EXPECT_FALSE(row.english.empty()) << "id " << row.id;
        EXPECT_FALSE(row.dutch.empty()) << "id " << row.id;
        EXPECT_EQ(LoadString(row.id, kLanguageOffsetEnglish), row.english) << "id " << row.id;
        EXPECT_EQ(LoadString(row.id, kLanguageOffsetDutch), row.dutch) << "id " << row.id;
    }
}

TEST(StringTable, CalculationMessagesLeaveTheSlotSuffixToTheCaller) {
    // The calculation appends " X1." and the like; a text ending in it would show it twice.
    for (const int offset : {kLanguageOffsetEnglish, kLanguageOffsetDutch}) {
        // Searches the whole position message in both languages for "X1", wherever it appears.
        EXPECT_EQ(std::string(LoadString(kStringErrorAtPosition, offset)).find("X1"),
                  std::string::npos)
            << "offset " << offset;
    }
}

}  // namespace
}  // namespace karvela
