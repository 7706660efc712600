#include "materials/material_lines.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace karvela {
namespace {

using units::UnitSystem;

TEST(MaterialLines, BuildsTheFileLineFromTheFields) {
    struct Row {
        const char* name;
        MaterialFields fields;
        UnitSystem system;
        MaterialLineFormat format;
        char separator;
        const char* line;
    };
    const std::vector<Row> rows = {
        {"SI add",
         {"Steel", "", "210", "", "235"},
         UnitSystem::SI,
         MaterialLineFormat::General,
         '.',
         "Steel,,210,,235"},
        // 30000 ksi is 206.842718... GPa; single precision keeps seven digits.
        {"Imperial add",
         {"Steel", "", "30000", "", "0"},
         UnitSystem::Imperial,
         MaterialLineFormat::General,
         '.',
         "Steel,,206.8427,,0"},
        {"change keeps four decimals",
         {"Aluminum", "6082-T6 HV=99", "70", "0.33", "270"},
         UnitSystem::SI,
         MaterialLineFormat::FourDecimals,
         '.',
         "Aluminum,6082-T6 HV=99,70.0000,0.33,270.0000"},
        {"decimal commas become points",
         {"Brass", "CuZn", "97,5", "0,35", "12,5"},
         UnitSystem::SI,
         MaterialLineFormat::General,
         ',',
         "Brass,CuZn,97.5,0.35,12.5"},
        {"a comma in the name becomes a point",
         {"Steel, mild", "", "210", "", ""},
         UnitSystem::SI,
         MaterialLineFormat::General,
         '.',
         "Steel. mild,,210,,0"},
        {"a semicolon splits the line",
         {"A;B", "", "1", "", "2"},
         UnitSystem::SI,
         MaterialLineFormat::General,
         '.',
         "A,B,,1,,2"},
        {"Imperial stress in psi",
         {"X", "", "10000", "", "36000"},
         UnitSystem::Imperial,
         MaterialLineFormat::FourDecimals,
         '.',
         "X,,68.9476,,248.2113"},
    };
    for (const Row& row : rows) {
        const auto line = BuildMaterialLine(row.fields, row.system, row.format, row.separator);
        ASSERT_TRUE(line.has_value()) << row.name;
        EXPECT_EQ(*line, row.line) << row.name;
    }
}

TEST(MaterialLines, ANonNumericModulusOrStressBuildsNoLine) {
    EXPECT_FALSE(BuildMaterialLine({"S", "", "abc", "", "1"}, UnitSystem::SI,
                                   MaterialLineFormat::General, '.'));
    EXPECT_FALSE(BuildMaterialLine({"S", "", "1", "", "1.5"}, UnitSystem::SI,
                                   MaterialLineFormat::FourDecimals, ','));
}

TEST(MaterialLines, FieldsShownForAFileLine) {
    struct Row {
        const char* line;
        UnitSystem system;
        char separator;
        MaterialFields expected;
    };
    const std::vector<Row> rows = {
        {"Aluminum,6082-T6 HV=99,70,0.33,260",
         UnitSystem::SI,
         '.',
         {"Aluminum", "6082-T6 HV=99", "70", "0.33", "260"}},
        {"Aluminum,6082-T6 HV=99,70,0.33,260",
         UnitSystem::Imperial,
         ',',
         {"Aluminum", "6082-T6 HV=99", "10152,6", "0,33", "37709,8"}},
        {"Glass,,73.15,,0", UnitSystem::SI, '.', {"Glass", "", "73.2", "", ""}},
        {"Glass,,73.25,,", UnitSystem::SI, '.', {"Glass", "", "73.2", "", ""}},
        {"Bare", UnitSystem::SI, '.', {"Bare", "", "", "", ""}},
    };
    for (const Row& row : rows) {
        const MaterialFields f = MaterialFieldsFromLine(row.line, row.system, row.separator);
        EXPECT_EQ(f.name, row.expected.name) << row.line;
        EXPECT_EQ(f.code, row.expected.code) << row.line;
        EXPECT_EQ(f.youngsModulus, row.expected.youngsModulus) << row.line;
        EXPECT_EQ(f.poisson, row.expected.poisson) << row.line;
        EXPECT_EQ(f.maximumStress, row.expected.maximumStress) << row.line;
    }
}

TEST(MaterialLines, ReplacesAndRemovesEveryMatchRegardlessOfCase) {
    std::string lines = "A,,1,,2\r\nb,,3,,4\r\nB,,3,,4";
    EXPECT_TRUE(ReplaceMaterialLines(lines, "B,,3,,4", std::string_view("C,,5,,6")));
    EXPECT_EQ(lines, "A,,1,,2\r\nC,,5,,6\r\nC,,5,,6");

    EXPECT_FALSE(ReplaceMaterialLines(lines, "A,,1,,2", std::string_view("A,,1,,2")));
    EXPECT_FALSE(ReplaceMaterialLines(lines, "Z", std::nullopt));

    EXPECT_TRUE(ReplaceMaterialLines(lines, "c,,5,,6", std::nullopt));
    EXPECT_EQ(lines, "A,,1,,2");
    EXPECT_TRUE(ReplaceMaterialLines(lines, "A,,1,,2", std::nullopt));
    EXPECT_EQ(lines, "");
}

TEST(MaterialLines, PoissonRatioRange) {
    struct Row {
        const char* text;
        bool inRange;
    };
    const std::vector<Row> rows = {{"0", true},     {"0.5", true}, {"0.3", true}, {"0.7", false},
                                   {"-0.1", false}, {"", true},    {"abc", true}};
    for (const Row& row : rows) {
        EXPECT_EQ(PoissonRatioInRange(row.text, '.'), row.inRange) << row.text;
    }
}

}  // namespace
}  // namespace karvela
