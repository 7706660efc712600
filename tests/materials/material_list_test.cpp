#include "materials/material_list.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "support/near_equal.h"

namespace karvela {
namespace {

const std::string kHeader(kMaterialFileHeader);

TEST(MaterialList, NormalisingDropsTheHeaderAndReadsEveryLineEnd) {
    struct Row {
        std::string content;
        std::string expected;
    };
    const Row rows[] = {
        {kHeader, ""},  // no line break: all header
        {kHeader + "\r\n", ""},
        {kHeader + " \t\r\n", ""},  // blanks after the header are not seen
        {kHeader + "\r\nA,a,1,2,3\r\nB,b,1,2,3\r\n", "A,a,1,2,3\r\nB,b,1,2,3"},
        {kHeader + "\nA,a,1,2,3\nB,b,1,2,3\n", "A,a,1,2,3\r\nB,b,1,2,3"},  // Linux
        {kHeader + "\rA,a,1,2,3\rB,b,1,2,3\r", "A,a,1,2,3\r\nB,b,1,2,3"},  // CR only
        {kHeader + "\r\nA\nB\rC", "A\r\nB\r\nC"},
        {kHeader + "\r\nA\n\rB", "A\r\n\r\nB"},              // LF then CR: an empty line between
        {kHeader + "\r\nA\r\n\r\n\r\nB", "A\r\n\r\n\r\nB"},  // empty lines are kept
        {kHeader + "\r\nA,a,1,2,3\r\n\r\n", "A,a,1,2,3\r\n"},
        {kHeader + "\r\nA,a,,,\r\nB,b", "A,a\r\nB,b"},  // three commas at a line's end go
        {kHeader + "\r\nA,a,,,,\nB,b,,,", "A,a,\r\nB,b"},
        {kHeader + "\r\n,,,,\r\n", ",,,,"},  // a blank line stays as it is
    };
    for (const Row& row : rows) {
        EXPECT_EQ(NormaliseMaterialFile(row.content), row.expected) << row.content;
    }
}

// Content the reader could only guess at is not read at all, so the editor never saves a list
// that lost the file's materials.
TEST(MaterialList, ContentThatIsNoMaterialFileIsNotUnderstood) {
    std::string utf16;
    for (const char c : kHeader + "\r\nSteel,,210,,235\r\n") {
        utf16 += c;
        utf16 += '\0';
    }
    const std::string contents[] = {
        "",
        "x\r\nA,a,1,2,3",          // another header
        "A,a,1,2,3\r\nB,b,1,2,3",  // no header: the first material would be lost
        " " + kHeader + "\r\nA",   // the header shifted
        "\r\r\r\r",                // line breaks only
        std::string(4999, ','),    //
        "\xFF\xFE" + utf16,        // UTF-16 with its byte-order mark
        utf16,                     // and without
        kHeader + std::string("\r\nA,a,1,2,3\r\nB\0,b", 17),  // a NUL
        kHeader + "\r\nA,a,1,2,3\x1A",                        // an end-of-file mark
        kHeader + "\r\nA,a,\x7F,2,3",                         // DEL
    };
    for (const std::string& content : contents) {
        EXPECT_EQ(NormaliseMaterialFile(content), std::nullopt) << content;
    }
}

TEST(MaterialList, TheBuiltInListShowsTwelveMaterialsSortedAfterThePrompt) {
    const MaterialList list = BuildMaterialList(BuiltInMaterialList(), " Select material");
    ASSERT_EQ(list.strMatLines.size(), 12u);
    ASSERT_EQ(list.entries.size(), 13u);
    EXPECT_EQ(list.entries[0].text, " Select material");
    EXPECT_EQ(list.entries[0].line, -1);
    EXPECT_EQ(list.entries[1].text, "Aluminum, 5052-H32 HV=68");
    EXPECT_EQ(list.entries[12].text, "Tool Steel, AISI 440C HV=620");
    for (int k = 1; k < 13; ++k) {
        EXPECT_EQ(list.entries[k].line, k - 1);
    }
    EXPECT_EQ(list.strMatLines[6], "Fused silica,SiO2,73.1,0.17,55");
    EXPECT_EQ(list.strMatList, BuiltInMaterialList());  // already in order
    EXPECT_EQ(list.strMatList.find("\r\n\r\n"), std::string::npos);
    EXPECT_FALSE(list.strMatList.ends_with("\r\n"));
}

TEST(MaterialList, ShortLinesArePaddedToFiveFields) {
    const MaterialList list = BuildMaterialList("Steel,S235\r\nBrass", " Select material");
    ASSERT_EQ(list.strMatLines.size(), 2u);
    EXPECT_EQ(list.strMatLines[0], "Brass,,,,");
    EXPECT_EQ(list.strMatLines[1], "Steel,S235,,,");
    EXPECT_EQ(list.strMatList, "Brass,,,,\r\nSteel,S235,,,");
    EXPECT_EQ(list.entries[1].text, "Brass, ");
    EXPECT_EQ(list.entries[2].text, "Steel, S235");
    const MaterialRecord steel = ReadMaterialRecord(list.strMatLines[1]);
    EXPECT_EQ(steel.youngsModulus, 0.0);
    EXPECT_EQ(steel.maxStress, 0.0);
}

TEST(MaterialList, AnEmptyNameGetsABlankAndSortsBeforeThePrompt) {
    const MaterialList list = BuildMaterialList(
        *NormaliseMaterialFile(kHeader + "\r\nB,b,1,2,3\r\n,code,1,2,3\r\na,a,1,2,3\r\n"),
        " Select material");
    ASSERT_EQ(list.strMatLines.size(), 3u);
    EXPECT_EQ(list.strMatLines[0], " ,code,1,2,3");
    ASSERT_EQ(list.entries.size(), 4u);
    EXPECT_EQ(list.entries[0].text, " , code");
    EXPECT_EQ(list.entries[0].line, 0);
    EXPECT_EQ(list.entries[1].line, -1);  // the prompt
    EXPECT_EQ(list.entries[2].text, "a, a");
    EXPECT_EQ(list.entries[2].line, 1);
}

// Empty lines, blanks and ",,,," (as spreadsheets write an empty row) are never a material: no
// entry, so nothing with E = 0 can be loaded. They stay in the text, after the materials.
TEST(MaterialList, BlankLinesAreKeptButNeverListed) {
    const std::string lines = *NormaliseMaterialFile(
        kHeader + "\r\nB,b,1,2,3\r\n\r\n,,,,\r\n \t, code ,\r\nA,a,1,2,3\r\n\r\n\r\n");
    const MaterialList list = BuildMaterialList(lines, " Select material");
    EXPECT_EQ(list.strMatLines, (std::vector<std::string>{"A,a,1,2,3", "B,b,1,2,3", "", ",,,,",
                                                          " \t, code ,", "", ""}));
    ASSERT_EQ(list.entries.size(), 3u);
    EXPECT_EQ(list.entries[0].line, -1);
    EXPECT_EQ(list.entries[1].text, "A, a");
    EXPECT_EQ(list.entries[2].text, "B, b");
    // Saved and loaded again, every line is still there.
    EXPECT_EQ(BuildMaterialList(*NormaliseMaterialFile(MaterialFileText(list.strMatList) + "\r\n"),
                                " Select material")
                  .strMatLines,
              list.strMatLines);

    const MaterialList blanksOnly = BuildMaterialList(",,,,\r\n", " Select material");
    EXPECT_TRUE(blanksOnly.entries.empty());
    EXPECT_EQ(blanksOnly.strMatList, ",,,,\r\n");

    const std::pair<std::string_view, bool> rows[] = {
        {"", true},         {" ", true},      {",,,,", true},   {" ,\t, , , ", true},
        {",S235,,,", true}, {"x,,,,", false}, {",,1,,", false}, {",,,0.3,", false},
        {",,,,1", false},   {",,,,,x", true}, {"Steel", false},
    };
    for (const auto& [line, blank] : rows) {
        EXPECT_EQ(IsBlankMaterialLine(line), blank) << line;
    }
}

// A window's choice survives a reload of the list by what it stands for, not where it stood.
TEST(MaterialList, TheSameEntryIsFoundByItsLineThenItsName) {
    const auto list = [](const char* lines, const char* prompt = " Select material") {
        return BuildMaterialList(lines, prompt);
    };
    const MaterialList before = list("Alpha,A,1,,1\r\nBeta,B,2,,2\r\nDelta,D,4,,4\r\nDelta,D,5,,5");
    // before: 0 prompt, 1 Alpha, 2 Beta, 3 Delta 4, 4 Delta 5
    struct Row {
        const char* what;
        MaterialList after;
        int entry;
        std::optional<int> expected;
    };
    const Row rows[] = {
        {"unchanged", before, 3, 3},
        {"a line above removed", list("Alpha,A,1,,1\r\nDelta,D,4,,4\r\nDelta,D,5,,5"), 3, 2},
        {"a line added above", list("Aa,,0,,0\r\nAlpha,A,1,,1\r\nBeta,B,2,,2\r\nDelta,D,4,,4"), 3,
         4},
        {"of two equal names, the same line",
         list("Alpha,A,1,,1\r\nBeta,B,2,,2\r\nDelta,D,4,,4\r\nDelta,D,5,,5"), 4, 4},
        {"values changed: the same name and code", list("Alpha,A,1,,1\r\nDelta,D,6,,6"), 3, 2},
        {"removed", list("Alpha,A,1,,1\r\nBeta,B,2,,2"), 3, std::nullopt},
        {"renamed", list("Alpha,A,1,,1\r\nBeta,B,2,,2\r\nDelta,D2,4,,4"), 3, std::nullopt},
        {"the prompt in another language", list("Alpha,A,1,,1", " Kies materiaal"), 0, 0},
        {"the prompt after a nameless line", list(",x,1,,1\r\nAlpha,A,1,,1"), 0, 1},
        {"the prompt of an emptied list", list(""), 0, std::nullopt},
        {"no entry", before, -1, std::nullopt},
        {"past the end", before, 5, std::nullopt},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(FindSameEntry(before, row.entry, row.after), row.expected) << row.what;
    }
}

TEST(MaterialList, NoLinesGiveNoEntriesAndNoPrompt) {
    const MaterialList list = BuildMaterialList("", " Select material");
    EXPECT_TRUE(list.entries.empty());
    EXPECT_TRUE(list.strMatLines.empty());
    EXPECT_EQ(list.strMatList, "");
}

TEST(MaterialList, RecordsReadLeadingNumbersWithAPoint) {
    const MaterialRecord aluminium = ReadMaterialRecord("Aluminum,6061-T6 HV=107,68.9,0.33,255");
    EXPECT_EQ(aluminium.fields[0], "Aluminum");
    EXPECT_EQ(aluminium.fields[1], "6061-T6 HV=107");
    EXPECT_NEAR_REL(aluminium.youngsModulus, 68.9, 1e-15);
    EXPECT_NEAR_REL(aluminium.poissonRatio, 0.33, 1e-15);
    EXPECT_NEAR_REL(aluminium.maxStress, 255.0, 1e-15);

    const MaterialRecord odd = ReadMaterialRecord("X,,70 GPa,,1e999,extra");
    EXPECT_NEAR_REL(odd.youngsModulus, 70.0, 1e-15);
    EXPECT_EQ(odd.fields[3], "");
    EXPECT_EQ(odd.maxStress, 0.0);

    const MaterialRecord bare = ReadMaterialRecord("Name only");
    EXPECT_EQ(bare.fields[0], "Name only");
    EXPECT_EQ(bare.fields[4], "");
}

TEST(MaterialList, TheFileIsTheHeaderAndTheLines) {
    EXPECT_EQ(MaterialFileText(""), kHeader);
    EXPECT_EQ(MaterialFileText("A,a,1,2,3\r\nB,b,1,2,3"), kHeader + "\r\nA,a,1,2,3\r\nB,b,1,2,3");
}

}  // namespace
}  // namespace karvela
