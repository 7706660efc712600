/*
 * Checks how scan results are formatted for display. SetCalcResult turns one value and unit into a
 * short label and a longer tooltip, picking fixed or scientific notation by the value's magnitude
 * and using the given decimal separator. IsNegligible decides whether a value at Y is small enough
 * to show as zero. FormatResults converts a whole ScanResults to SI or Imperial display units and
 * applies that decision. Cases are table-driven through parameterised tests, and PrintTo overloads
 * name each case in failure output. The NegligibleAtY and zero-maxima tests also check that
 * FormatResults writes a zeroed value back into the ScanResults it is given.
 */
#include "analysis/result_format.h"

#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

namespace karvela {
namespace {

using units::UnitSystem;

// One expected formatting: the value, unit and separator passed in, and the label and tooltip that
// must come back; the unit must also come back unchanged.
struct CalcResultCase {
    double value;
    std::string unit;
    char separator;
    std::string label;
    std::string tooltip;
};

// Lets gtest name a failing case by value, unit and separator instead of dumping its bytes.
void PrintTo(const CalcResultCase& c, std::ostream* os) {
    *os << c.value << " " << c.unit << " with '" << c.separator << "'";
}

class SetCalcResultFormat : public ::testing::TestWithParam<CalcResultCase> {};

TEST_P(SetCalcResultFormat, PicksTheFormatsByMagnitude) {
    const CalcResultCase& c = GetParam();
    // The third argument asks for a tooltip; WithoutTooltipLeavesTheTooltipEmpty covers false.
    const FormattedResult result = SetCalcResult(c.value, c.unit, true, c.separator);
    EXPECT_EQ(result.label, c.label);
    EXPECT_EQ(result.tooltip, c.tooltip);
    EXPECT_EQ(result.unit, c.unit);
}

// Read together, the cases give the ranges by magnitude. Below 0.01 is scientific, with two
// decimals in the label and four in the tooltip. From 0.01 up to 1 gives four and six, from 1 up
// to 100 two and four, and from 100 up to 1000 one and three. From 1000 up to 10000 gives none and
// two, and from 10000 it is scientific again. The sign never changes the range (-2.0 formats like
// 2.0), zero is a bare " 0" with a four-decimal tooltip, and every label starts with a space.
INSTANTIATE_TEST_SUITE_P(
    WorkedValues, SetCalcResultFormat,
    ::testing::Values(CalcResultCase{12.3456, "mm", '.', " 12.35", "12.3456 mm"},
                      CalcResultCase{250.0, "MPa", '.', " 250.0", "250.000 MPa"},
                      CalcResultCase{0.00042, "rad", '.', " 4.20E-4", "4.2000E-4 rad"},
                      CalcResultCase{12345.0, "MPa", '.', " 1.23E+4", "1.2345E+4 MPa"},
                      CalcResultCase{1000.0, "mm", '.', " 1000", "1000.00 mm"},
                      CalcResultCase{39.37007874015748, "in", '.', " 39.37", "39.3701 in"},
                      CalcResultCase{-2.0, "mm", '.', " -2.00", "-2.0000 mm"},
                      CalcResultCase{0.0, "mm", '.', " 0", "0.0000 mm"},
                      CalcResultCase{12.3456, "mm", ',', " 12,35", "12,3456 mm"}));

// Each range starts where the one below it stops; the upper bounds belong to the next range.
INSTANTIATE_TEST_SUITE_P(
    RangeBoundaries, SetCalcResultFormat,
    ::testing::Values(CalcResultCase{0.0099, "rad", '.', " 9.90E-3", "9.9000E-3 rad"},
                      CalcResultCase{0.01, "rad", '.', " 0.0100", "0.010000 rad"},
                      CalcResultCase{-0.5, "rad", '.', " -0.5000", "-0.500000 rad"},
                      CalcResultCase{1.0, "mm", '.', " 1.00", "1.0000 mm"},
                      CalcResultCase{100.0, "mm", '.', " 100.0", "100.000 mm"},
                      CalcResultCase{10000.0, "psi", '.', " 1.00E+4", "1.0000E+4 psi"},
                      CalcResultCase{-3e-19, "mm", '.', " -3.00E-19", "-3.0000E-19 mm"}));

TEST(SetCalcResult, WithoutTooltipLeavesTheTooltipEmpty) {
    const FormattedResult result = SetCalcResult(12.3456, "mm", false, '.');
    EXPECT_EQ(result.label, " 12.35");
    EXPECT_EQ(result.tooltip, "");
    EXPECT_EQ(result.unit, "mm");
}

// NaN and infinity give no label or tooltip, but the unit is still filled in.
TEST(SetCalcResult, ANonFiniteValueShowsNoNumber) {
    for (const double value :
         {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity()}) {
        const FormattedResult result = SetCalcResult(value, "mm", true, '.');
        EXPECT_EQ(result.label, "");
        EXPECT_EQ(result.tooltip, "");
        EXPECT_EQ(result.unit, "mm");
    }
}

// IsNegligible's arguments in call order, followed by the expected answer.
struct NegligibleCase {
    double valueAtY;
    double maximum;
    double relativeLimit;
    double absoluteLimit;
    bool negligible;
};

void PrintTo(const NegligibleCase& c, std::ostream* os) {
    *os << c.valueAtY << " against " << c.maximum;
}

class Negligible : public ::testing::TestWithParam<NegligibleCase> {};

// Per the cases, a value is negligible only when its magnitude is strictly below both
// relativeLimit times the maximum's magnitude and absoluteLimit, signs ignored. For example, 1e-12
// against a maximum of 1 passes the relative limit (1e-12 < 1e-6) but equals the absolute one, so
// it is not negligible. With a zero maximum only the absolute limit applies, as 1e-20 against 0
// shows.
TEST_P(Negligible, NeedsBothLimits) {
    const NegligibleCase& c = GetParam();
    EXPECT_EQ(IsNegligible(c.valueAtY, c.maximum, c.relativeLimit, c.absoluteLimit), c.negligible);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Negligible,
    ::testing::Values(NegligibleCase{3e-19, 0.01, 1e-6, 1e-12, true},
                      NegligibleCase{-3e-19, -0.01, 1e-6, 1e-12, true},
                      NegligibleCase{-0.002, 0.01, 1e-6, 1e-12, false},
                      // small in itself, but not next to a small maximum
                      NegligibleCase{1e-13, 1e-8, 1e-6, 1e-12, false},
                      // small next to the maximum, but not in itself
                      NegligibleCase{1e-9, 1e4, 1e-6, 1e-12, false},
                      // the limits are strict
                      NegligibleCase{1e-12, 1.0, 1e-6, 1e-12, false},
                      // a zero maximum leaves the decision to the absolute limit
                      NegligibleCase{0.0, 0.0, 1e-8, 1e-16, true},
                      NegligibleCase{1e-20, 0.0, 1e-8, 1e-16, true},
                      NegligibleCase{1e-3, 0.0, 1e-8, 1e-16, false}));

// A run on L = 2 m with its maxima at mid-span, as the results frame receives it.
ScanResults TypicalResults() {
    // The indices 1000 and 0 are scan positions, which FormatResults turns into lengths along
    // kLength.
    ScanResults results;
    results.dblDeflectionMax = 0.0123456;  // m
    results.dblSlopeMax = 0.00042;         // rad
    results.dblStressMax = 250e6;          // Pa
    results.iAtMaxDeflection = 1000;
    results.iAtMaxSlope = 0;
    results.iAtMaxStress = 1000;
    results.dblDeflectionY = -0.002;
    results.dblSlopeY = 0.00042;
    results.dblStressY = 125e6;
    return results;
}

// Turns indices into positions: index 1000 reads as 1000 mm, or 39.37 in, on this beam.
constexpr double kLength = 2.0;  // m

struct FieldExpectation {
    ResultField field;
    std::string label;
    std::string tooltip;
    std::string unit;
};

// Indexes the formatted array by each field's enum value, so the array order must follow
// ResultField; the trace names a failing field by its number.
void ExpectFields(const std::array<FormattedResult, kResultFieldCount>& fields,
                  const std::vector<FieldExpectation>& expected) {
    for (const FieldExpectation& e : expected) {
        const FormattedResult& actual = fields[static_cast<std::size_t>(e.field)];
        SCOPED_TRACE("field " + std::to_string(static_cast<int>(e.field)));
        EXPECT_EQ(actual.label, e.label);
        EXPECT_EQ(actual.tooltip, e.tooltip);
        EXPECT_EQ(actual.unit, e.unit);
    }
}

TEST(FormatResults, ShowsMillimetresAndMegapascalsInSi) {
    ScanResults results = TypicalResults();
    // In SI, deflections and positions come out in mm and stresses in MPa, so 0.0123456 m reads
    // 12.35 and 250e6 Pa reads 250.0; slopes stay in rad whatever the system.
    const auto fields = FormatResults(results, kLength, UnitSystem::SI, '.');
    ExpectFields(fields, {
                             {ResultField::DeflectionMax, " 12.35", "12.3456 mm", "mm"},
                             {ResultField::DeflectionMaxPosition, " 1000", "1000.00 mm", "mm"},
                             {ResultField::SlopeMax, " 4.20E-4", "4.2000E-4 rad", "rad"},
                             {ResultField::SlopeMaxPosition, " 0", "0.0000 mm", "mm"},
                             {ResultField::StressMax, " 250.0", "250.000 MPa", "MPa"},
                             {ResultField::StressMaxPosition, " 1000", "1000.00 mm", "mm"},
                             {ResultField::DeflectionY, " -2.00", "-2.0000 mm", "mm"},
                             {ResultField::SlopeY, " 4.20E-4", "4.2000E-4 rad", "rad"},
                             {ResultField::StressY, " 125.0", "125.000 MPa", "MPa"},
                         });
}

// 0.0123456 m / 2.54e-5 = 486.047 mil; 250e6 Pa / 6894.757 = 36259.4 psi; the maximum at index
// 1000 of 2 m lies at 2 x 1000 / 50.8 = 39.370 in.
TEST(FormatResults, ShowsMilsPoundsPerSquareInchAndInchesInImperial) {
    ScanResults results = TypicalResults();
    // With ',' every label and tooltip uses the comma. 36259.4 psi crosses 10000 and so switches
    // to scientific, while 486.047 mil falls in the 100 to 1000 range with one label decimal.
    const auto fields = FormatResults(results, kLength, UnitSystem::Imperial, ',');
    ExpectFields(fields, {
                             {ResultField::DeflectionMax, " 486,0", "486,047 mil", "mil"},
                             {ResultField::DeflectionMaxPosition, " 39,37", "39,3701 in", "in"},
                             {ResultField::SlopeMax, " 4,20E-4", "4,2000E-4 rad", "rad"},
                             {ResultField::SlopeMaxPosition, " 0", "0,0000 in", "in"},
                             {ResultField::StressMax, " 3,63E+4", "3,6259E+4 psi", "psi"},
                             {ResultField::StressMaxPosition, " 39,37", "39,3701 in", "in"},
                             {ResultField::DeflectionY, " -78,74", "-78,7402 mil", "mil"},
                             {ResultField::SlopeY, " 4,20E-4", "4,2000E-4 rad", "rad"},
                             {ResultField::StressY, " 1,81E+4", "1,8130E+4 psi", "psi"},
                         });
}

// The value at Y that the test may zero, with the maxima of TypicalResults beside it but a
// deflection maximum of 0.01 m.
struct AtYCase {
    // Points at the ScanResults value the case overwrites, so one test body serves deflection,
    // slope and stress at Y.
    const char* name;
    UnitSystem system;
    double ScanResults::*member;
    double value;
    ResultField field;
    bool zeroed;
    std::string label;
};

void PrintTo(const AtYCase& c, std::ostream* os) {
    *os << c.name;
}

class NegligibleAtY : public ::testing::TestWithParam<AtYCase> {};

TEST_P(NegligibleAtY, ShowsZeroAndStoresIt) {
    const AtYCase& c = GetParam();
    ScanResults results = TypicalResults();
    // With this maximum, a deflection of 3e-19 m is 3e-17 of it, far below the 1e-6 relative
    // limits used above.
    results.dblDeflectionMax = 0.01;
    results.*c.member = c.value;
    const auto fields = FormatResults(results, kLength, c.system, '.');
    EXPECT_EQ(fields[static_cast<std::size_t>(c.field)].label, c.label);
    // FormatResults takes results by reference: a zeroed value must be stored back as exactly 0,
    // and any other value left as it was.
    EXPECT_EQ(results.*c.member, c.zeroed ? 0.0 : c.value);
}

// Here the tiny deflection and stress at Y are zeroed only in SI; in Imperial they are shown in
// scientific notation (3e-19 m is 1.18e-14 mil). The tiny slope is zeroed in both systems. A slope
// of 1e-5 is kept, since next to the 4.2e-4 maximum of TypicalResults it is not negligible.
INSTANTIATE_TEST_SUITE_P(
    Cases, NegligibleAtY,
    ::testing::Values(AtYCase{"tiny deflection in SI", UnitSystem::SI, &ScanResults::dblDeflectionY,
                              3e-19, ResultField::DeflectionY, true, " 0"},
                      AtYCase{"tiny deflection in Imperial", UnitSystem::Imperial,
                              &ScanResults::dblDeflectionY, 3e-19, ResultField::DeflectionY, false,
                              " 1.18E-14"},
                      AtYCase{"lift in SI", UnitSystem::SI, &ScanResults::dblDeflectionY, -0.002,
                              ResultField::DeflectionY, false, " -2.00"},
                      AtYCase{"tiny stress in SI", UnitSystem::SI, &ScanResults::dblStressY, 1e-4,
                              ResultField::StressY, true, " 0"},
                      AtYCase{"tiny stress in Imperial", UnitSystem::Imperial,
                              &ScanResults::dblStressY, 1e-4, ResultField::StressY, false,
                              " 1.45E-8"},
                      AtYCase{"tiny slope in SI", UnitSystem::SI, &ScanResults::dblSlopeY, 1e-20,
                              ResultField::SlopeY, true, " 0"},
                      AtYCase{"tiny slope in Imperial", UnitSystem::Imperial,
                              &ScanResults::dblSlopeY, -1e-20, ResultField::SlopeY, true, " 0"},
                      AtYCase{"small but real slope", UnitSystem::SI, &ScanResults::dblSlopeY, 1e-5,
                              ResultField::SlopeY, false, " 1.00E-5"}));

// Loads that cancel everywhere leave every maximum at 0: the relative test has no divisor, and
// every label still reads 0.
TEST(FormatResults, ZeroMaximaShowZeroEverywhere) {
    // The test expects a default ScanResults to format as zero in every field. The 1e-20 slope
    // must still be zeroed when there is no maximum to divide by, which leaves the decision to the
    // absolute limit.
    for (const UnitSystem system : {UnitSystem::SI, UnitSystem::Imperial}) {
        ScanResults results;
        results.dblSlopeY = 1e-20;
        const auto fields = FormatResults(results, kLength, system, '.');
        for (const FormattedResult& field : fields) {
            EXPECT_EQ(field.label, " 0");
            // Zero's tooltip has four decimals plus the unit of whichever system the field is in.
            EXPECT_EQ(field.tooltip, "0.0000 " + field.unit);
        }
        EXPECT_EQ(results.dblSlopeY, 0.0);
    }
}

}  // namespace
}  // namespace karvela
