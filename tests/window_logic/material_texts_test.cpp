/*
 * Tests half-to-even rounding and the material box texts. A listed record shows its values in
 * either unit system with the given decimal separator, and a typed value becomes a whole number on
 * each unit switch.
 */
#include "window_logic/material_texts.h"

#include <gtest/gtest.h>

namespace karvela {
namespace {

using units::UnitSystem;

TEST(MaterialTexts, HalvesRoundToTheEvenNeighbour) {
    // 2.4999 is not a half, so it goes to the nearer 2.
    const double cases[][2] = {{0.5, 0.0}, {1.5, 2.0}, {2.5, 2.0}, {-2.5, -2.0}, {2.4999, 2.0}};
    for (const auto& [value, expected] : cases) {
        EXPECT_EQ(RoundHalfEven(value), expected) << value;
    }
}

TEST(MaterialTexts, ListedValuesInBothSystems) {
    const MaterialRecord aluminium = ReadMaterialRecord("Aluminum,6061-T6 HV=107,68.9,0.33,255");
    const MaterialBoxTexts si = MaterialValueTexts(aluminium, UnitSystem::SI, ',');
    // SI keeps the record's decimal, written with the separator passed in.
    EXPECT_EQ(si.youngsModulus, "68,9");
    EXPECT_EQ(si.maxStress, "255");
    const MaterialBoxTexts imperial = MaterialValueTexts(aluminium, UnitSystem::Imperial, '.');
    // Imperial texts carry no decimals: 68.9 × 145.04 = 9993.1 and 255 × 145.04 = 36984.7.
    EXPECT_EQ(imperial.youngsModulus, "9993");
    EXPECT_EQ(imperial.maxStress, "36985");
}

TEST(MaterialTexts, TypedValuesLoseTheirDecimalsOnEverySwitch) {
    struct Case {
        const char* text;
        MaterialQuantity quantity;
        UnitSystem to;
        std::optional<std::string> expected;
    };
    // 70.3 × 145.04 = 10196.2 becomes 10196, which converts back to 70, so switching back and
    // forth keeps only the whole part. Empty text stays empty, and text that is no number gives no
    // value.
    const Case cases[] = {
        {"210", MaterialQuantity::YoungsModulus, UnitSystem::Imperial, "30458"},
        {"30458", MaterialQuantity::YoungsModulus, UnitSystem::SI, "210"},
        {"70.3", MaterialQuantity::YoungsModulus, UnitSystem::Imperial, "10196"},
        {"10196", MaterialQuantity::YoungsModulus, UnitSystem::SI, "70"},
        {"255", MaterialQuantity::MaxStress, UnitSystem::Imperial, "36985"},
        {"36985", MaterialQuantity::MaxStress, UnitSystem::SI, "255"},
        {"", MaterialQuantity::MaxStress, UnitSystem::SI, ""},
        {"abc", MaterialQuantity::YoungsModulus, UnitSystem::SI, std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ConvertTypedMaterialValue(c.text, c.quantity, c.to, '.'), c.expected) << c.text;
    }
}

}  // namespace
}  // namespace karvela
