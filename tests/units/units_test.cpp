/*
 * Tests the unit helpers in units/units.h. ReadLocaleNumber parses typed text with the user's
 * decimal separator, and SetValueFromUnit reads such text and scales it by a named unit into a
 * target. The remaining functions give the factors for load input and for showing results. Table
 * rows run under SCOPED_TRACE so a failure names its text or unit.
 */
#include "units/units.h"

#include <gtest/gtest.h>

#include <clocale>
#include <string>

#include "support/near_equal.h"

namespace karvela::units {
namespace {

// The rows set these rules. Empty text reads as 0, but whitespace alone is refused, while spaces
// around a number are allowed. A sign or separator alone is refused, and so are the other
// separator, trailing characters, hex, inf, nan and an exponent beyond a double. 1e-400 underflows
// to 0.
TEST(ReadLocaleNumber, HonoursTheSeparatorAndRefusesNonNumbers) {
    struct Row {
        const char* text;
        char separator;
        // nullopt marks text that must be refused; any other value is the exact number expected.
        std::optional<double> expected;
    };
    const Row rows[] = {
        {"", '.', 0.0},
        {"  ", ',', std::nullopt},
        {"\t", '.', std::nullopt},
        {"2500", '.', 2500.0},
        {"2,5", ',', 2.5},
        {"2.5", '.', 2.5},
        {"-0,75", ',', -0.75},
        {"+3", '.', 3.0},
        {",5", ',', 0.5},
        {"5,", ',', 5.0},
        {" 12 ", '.', 12.0},
        {"1E3", '.', 1000.0},
        {"2,5e-3", ',', 0.0025},
        {"2.5", ',', std::nullopt},
        {"2,5", '.', std::nullopt},
        {"+", '.', std::nullopt},
        {".", '.', std::nullopt},
        {"-", ',', std::nullopt},
        {"abc", '.', std::nullopt},
        {"12abc", '.', std::nullopt},
        {"1e", '.', std::nullopt},
        {"1e999", '.', std::nullopt},
        {"1 2", '.', std::nullopt},
        {"0x10", '.', std::nullopt},
        {"inf", '.', std::nullopt},
        {"nan", '.', std::nullopt},
        {"1e-400", '.', 0.0},
        {"-0", '.', -0.0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text);
        EXPECT_EQ(ReadLocaleNumber(row.text, row.separator), row.expected);
    }
}

TEST(ReadLocaleNumber, IgnoresTheProcessLocale) {
    // The GUI toolkit sets the C locale from the user's environment; a comma locale there must
    // not change how the user's own separator is read.
    const char* previous = std::setlocale(LC_NUMERIC, nullptr);
    // setlocale may return null, so "C" is the fallback. The name is copied because a later
    // setlocale call may overwrite the text it points to.
    const std::string saved = previous != nullptr ? previous : "C";
    for (const char* name : {"de_DE.UTF-8", "nl_NL.UTF-8", "fr_FR.UTF-8"}) {
        // A locale not installed on the machine returns null and is skipped, so the test still
        // passes without it.
        if (std::setlocale(LC_NUMERIC, name) != nullptr) {
            EXPECT_EQ(ReadLocaleNumber("1.5", '.'), 1.5) << name;
            EXPECT_EQ(ReadLocaleNumber("1,5", ','), 1.5) << name;
        }
    }
    // Restoring the locale keeps later tests in the same process from running under a comma
    // locale.
    std::setlocale(LC_NUMERIC, saved.c_str());
}

TEST(SetValueFromUnit, ConvertsByTheUnitsFactor) {
    struct Row {
        const char* unit;
        const char* text;
        double expected;
    };
    // Every result is in SI: 2500 mm gives 2.5 m, in4 gives 0.0254^4 m^4 and 210 GPa gives 2.1e11
    // Pa. A relative tolerance of 1e-15 asks for the factor to within rounding.
    const Row rows[] = {
        {"mm", "2500", 2.5},
        {"in", "1", 0.0254},
        {"in4", "1", 4.1623142559999997e-7},
        {"cm4", "1", 1e-8},
        {"GPa", "210", 2.1e11},
        {"ksi", "1", 6894757.293168361},
        {"kLbf", "1", 4448.2216152605},
        {"yrd", "1", 0.9144},
        {"um", "3", 3e-6},
        {"mm", "", 0.0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.unit);
        // The target starts at -1, so a call that never wrote it fails every row, the empty-text
        // row included.
        double target = -1.0;
        SetValueFromUnit(target, row.unit, row.text, '.');
        EXPECT_NEAR_REL(target, row.expected, 1e-15);
    }
}

TEST(SetValueFromUnit, LeavesTheTargetOnUnreadableTextOrUnknownUnit) {
    double target = 7.0;
    SetValueFromUnit(target, "mm", "+", '.');
    SetValueFromUnit(target, "mm", " ", '.');
    SetValueFromUnit(target, "mm", "    ", '.');
    SetValueFromUnit(target, "mm", "1e400", '.');
    // Unit names are matched case-sensitively, and "m" is not among the accepted names. Both calls
    // therefore leave the target at 7.
    SetValueFromUnit(target, "MM", "5", '.');
    SetValueFromUnit(target, "m", "5", '.');
    EXPECT_EQ(target, 7.0);
    SetValueFromUnit(target, "mm", "2,5", ',');
    EXPECT_NEAR_REL(target, 0.0025, 1e-15);
    // An empty text writes 0 even when the unit is unknown, unlike the "MM" and "m" calls above.
    SetValueFromUnit(target, "bogus", "", '.');
    EXPECT_EQ(target, 0.0) << "an empty box is 0 whatever the unit";
}

TEST(Units, LoadUnitsFollowSystemForceAndDistance) {
    // SI with the small force and the first distance option gives newtons and millimetres (1 and
    // 0.001). Imperial with the large force and the second option gives kips and feet (4448.22 N
    // and 0.3048 m).
    const LoadUnits siSmall = LoadUnitsFor(UnitSystem::SI, ForceUnit::Small, DistanceOption::First);
    EXPECT_EQ(siSmall.force, 1.0);
    EXPECT_EQ(siSmall.length, 0.001);
    const LoadUnits kips =
        LoadUnitsFor(UnitSystem::Imperial, ForceUnit::Large, DistanceOption::Second);
    EXPECT_EQ(kips.force, 4448.2216152605);
    EXPECT_EQ(kips.length, 0.3048);
    EXPECT_EQ(LoadUnitsFor(UnitSystem::SI, ForceUnit::Large, DistanceOption::Second).length, 1.0);
    EXPECT_EQ(InputLengthFactor(UnitSystem::Imperial), 0.0254);
}

TEST(Units, ResultsAreShownInMillimetresMegapascalsOrMilsAndPsi) {
    // Metres are shown as millimetres or as mils (0.0254 m gives 1000 mils). Pascals are shown as
    // megapascals or psi (6894.76 Pa gives 1 psi).
    EXPECT_NEAR_REL(DeflectionForDisplay(0.0254, UnitSystem::Imperial), 1000.0, 1e-12);
    EXPECT_NEAR_REL(DeflectionForDisplay(0.0123456, UnitSystem::SI), 12.3456, 1e-12);
    EXPECT_NEAR_REL(StressForDisplay(250e6, UnitSystem::SI), 250.0, 1e-15);
    EXPECT_NEAR_REL(StressForDisplay(6894.757293168361, UnitSystem::Imperial), 1.0, 1e-15);
    EXPECT_EQ(ScanPositionForDisplay(2.0, 1000, UnitSystem::SI), 1000.0);
    EXPECT_NEAR_REL(ScanPositionForDisplay(2.0, 1000, UnitSystem::Imperial), 39.37007874, 1e-9);
    EXPECT_NEAR_REL(SecondMomentForDisplay(1e-8, UnitSystem::SI), 1.0, 1e-15);
    EXPECT_NEAR_REL(ProfileDimensionForDisplay(25.4, UnitSystem::Imperial), 1.0, 1e-15);
}

}  // namespace
}  // namespace karvela::units
