#include "materials/material_list.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/near_equal.h"

namespace karvela {
namespace {

const std::string kHeader(kMaterialFileHeader);

TEST(MaterialList, NormalisingDropsTheHeaderAndTidiesLineBreaks) {
    struct Row {
        std::string content;
        std::string expected;
    };
    const Row rows[] = {
        {"", ""},
        {kHeader, ""},  // no line break: all header
        {kHeader + "\r\n", ""},
        {"\r\r\r\r", ""},
        {std::string(5000, ','), ""},
        {"x\r\nA,a,1,2,3\r\n", "A,a,1,2,3"},
        {"x\r\nA,a,1,2,3\r\n\r\n", "A,a,1,2,3"},
        {"x\r\nA\r\n\r\nB", "A\r\nB"},
        {"x\r\nA\r\n\r\n\r\nB", "A\r\n\r\nB"},      // three breaks become two
        {"x\r\nA\r\n\r\n\r\n\r\nB", "A\r\n\r\nB"},  // four become two: one empty line survives
        {"x\r\nA,a,,,\r\nB,b", "A,a\r\nB,b"},       // three commas at a line's end go
        {"x\r\nA,a,,,,\r\n", "A,a,"},
        {"x\r\nA,a,,,", "A,a,,,"},  // not at the last line without a break
        {"x\nA\r\nB", "B"},         // a lone LF is no line break
    };
    for (const Row& row : rows) {
        EXPECT_EQ(NormaliseMaterialFile(row.content), row.expected) << row.content;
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
    const MaterialList list =
        BuildMaterialList(NormaliseMaterialFile("x\r\nB,b,1,2,3\r\n,code,1,2,3\r\na,a,1,2,3\r\n"),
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

TEST(MaterialList, AnEmptyLineBetweenMaterialsBecomesABlankMaterial) {
    const MaterialList list = BuildMaterialList(
        NormaliseMaterialFile("x\r\nA,a,1,2,3\r\n\r\n\r\n\r\nB,b,1,2,3"), " Select material");
    ASSERT_EQ(list.strMatLines.size(), 3u);
    EXPECT_EQ(list.strMatLines[0], " ,,,,");
    EXPECT_EQ(list.entries[0].text, " , ");
    // Saved and loaded again, the blank material stays as it is.
    EXPECT_EQ(BuildMaterialList(NormaliseMaterialFile(MaterialFileText(list.strMatList) + "\r\n"),
                                " Select material")
                  .strMatList,
              list.strMatList);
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
