/*
 * Checks the texts the cross-section window shows for the second moment of area Ix and for the
 * dimensions of a stored profile. Each IxCase gives IxResultTexts a value in m^4, a unit system
 * and a decimal separator, and compares the short caption, the longer tooltip and the optional
 * unit label. ProfileDimensionText picks one field of a comma-separated profile row and either
 * shows the stored text or converts it to inches.
 */
#include "window_logic/cross_section_texts.h"

#include <gtest/gtest.h>

namespace karvela {
namespace {

using units::UnitSystem;

struct IxCase {
    const char* what;
    double metres4;
    UnitSystem system;
    char separator;
    const char* caption;
    const char* tooltip;
    const char* unit;  // nullptr: the unit label is left alone
};

TEST(CrossSectionTexts, IxDisplayFormatFollowsTheShownSize) {
    // b h^3 / 12 = 0.1 x 0.008 / 12 = 6.667e-5 m^4, which is 6666.67 cm^4 or, divided by 0.0254^4,
    // 160.17 in^4.
    const double rectangle = 0.1 * 0.2 * 0.2 * 0.2 / 12.0;  // B 100 mm, H 200 mm
    // The captions switch between whole numbers, two decimals and the exponent form with the size
    // shown, while the tooltips keep more digits; 5.4127e-9 m^4 is 0.54127 cm^4, so it prints as
    // 5.41E-1.
    const IxCase cases[] = {
        {"rectangle SI", rectangle, UnitSystem::SI, '.', " 6667", " 6666.67", "cm"},
        {"rectangle Imperial", rectangle, UnitSystem::Imperial, '.', " 160", " 160.17", "in"},
        {"hexagon SI", 5.4127e-9, UnitSystem::SI, '.', " 5.41E-1", " 5.4127E-1", "cm"},
        {"small Imperial", 1e-8, UnitSystem::Imperial, '.', " 2.40E-02", " 2.4025E-02", "in"},
        {"middle, comma", 3.49e-6, UnitSystem::SI, ',', " 349", " 349,00", "cm"},
        {"two digits", 8.38 * units::kIn4, UnitSystem::Imperial, '.', " 8.38", " 8.3800", "in"},
        {"zero", 0.0, UnitSystem::SI, '.', " 0.00", " 0.0000", nullptr},
    };
    for (const IxCase& c : cases) {
        const IxTexts texts = IxResultTexts(c.metres4, c.system, c.separator);
        EXPECT_EQ(texts.caption, c.caption) << c.what;
        EXPECT_EQ(texts.tooltip, c.tooltip) << c.what;
        EXPECT_EQ(texts.unit.has_value(), c.unit != nullptr) << c.what;
        // Guarded so that a missing unit fails only the has_value check above instead of
        // dereferencing an empty optional.
        if (c.unit != nullptr && texts.unit) {
            EXPECT_EQ(*texts.unit, c.unit) << c.what;
        }
    }
}

TEST(CrossSectionTexts, ProfileDimensionsShowTheStoredTextOrInches) {
    // In this row Depth reads 96 and Width 100, so the fields are not stored in the order of the
    // enum.
    const char* row = "HE 100 A,16.7,96,100,5,8,12,349,134,21.2,72.8,26.8";
    struct Case {
        ProfileDimension dimension;
        const char* si;
        const char* imperial;
    };
    const Case cases[] = {
        {ProfileDimension::Width, " 100", " 3.94"},
        {ProfileDimension::Depth, " 96", " 3.78"},
        {ProfileDimension::WebThickness, " 5", " 0.197"},
        {ProfileDimension::FlangeThickness, " 8", " 0.315"},
    };
    for (const Case& c : cases) {
        // SI returns the stored text unchanged even with a comma separator, while Imperial
        // converts: 100 mm / 25.4 = 3.937, shown as 3.94.
        EXPECT_EQ(ProfileDimensionText(row, c.dimension, UnitSystem::SI, ','), c.si);
        EXPECT_EQ(ProfileDimensionText(row, c.dimension, UnitSystem::Imperial, '.'), c.imperial);
    }
    // A size published with its mass only shows nothing, in either system.
    EXPECT_EQ(ProfileDimensionText("X 1,5.0,,,,,,,,,,", ProfileDimension::Width,
                                   UnitSystem::Imperial, '.'),
              " ");
    // A row whose dimension fields are empty yields a single space, not an empty string.
    EXPECT_EQ(
        ProfileDimensionText("X 1,5.0,,,,,,,,,,", ProfileDimension::Width, UnitSystem::SI, '.'),
        " ");
}

}  // namespace
}  // namespace karvela
