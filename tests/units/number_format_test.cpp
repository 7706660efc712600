/*
 * Tests the number writers in units/number_format.h. FormatNumber renders a value through a
 * picture such as "0.00", "#0.0000" or "0.00E+00" with a chosen decimal separator. FormatGeneral
 * writes up to fifteen significant digits in the layout of printf's %.15G, and the Append forms
 * add that same text to an existing string. Table rows run through the PictureFormat and
 * GeneralFormatTable fixtures, and each row type has its own PrintTo so a failure names its value,
 * picture and separator. The last tests check that the appending and two-picture forms give
 * exactly what the single calls give, and that FormatGeneral matches printf on many random
 * doubles.
 */
#include "units/number_format.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <ostream>
#include <random>
#include <string>
#include <vector>

namespace karvela {
namespace {

// The non-finite values feed the NothingToWrite and general tables, where every expected text is
// empty.
constexpr double kInfinity = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
// This value reaches the far end of the exponent range, and it checks that a fixed picture rounds
// it to plain zeros.
constexpr double kSmallestSubnormal = std::numeric_limits<double>::denorm_min();  // 4.94e-324

// One row of a picture table: the value, the picture string, the decimal separator to write and
// the exact text FormatNumber must return.
struct PictureCase {
    double value;
    const char* picture;
    char separator;
    std::string expected;
};

// gtest finds this overload by argument-dependent lookup and uses it to name a failing parameter,
// instead of printing the struct's raw bytes.
void PrintTo(const PictureCase& c, std::ostream* os) {
    *os << c.value << " in \"" << c.picture << "\" with '" << c.separator << "'";
}

class PictureFormat : public ::testing::TestWithParam<PictureCase> {};

// Each INSTANTIATE_TEST_SUITE_P below runs this body once per row, so one bad row fails on its own
// without hiding the others.
TEST_P(PictureFormat, WritesTheValueInThePicture) {
    const PictureCase& c = GetParam();
    EXPECT_EQ(FormatNumber(c.value, c.picture, c.separator), c.expected);
}

// Halves round away from zero on the 15-digit form: 2.675 and 1.005 are stored just below the
// half and still round up, as the user reads them.
INSTANTIATE_TEST_SUITE_P(
    FixedDecimals, PictureFormat,
    ::testing::Values(
        PictureCase{0.0, "0", '.', "0"}, PictureCase{1234.5, "0", '.', "1235"},
        PictureCase{-1234.5, "0", '.', "-1235"}, PictureCase{2.5, "0", '.', "3"},
        PictureCase{0.4, "0", '.', "0"}, PictureCase{1000.0, "0", '.', "1000"},
        PictureCase{250.0, "0.0", '.', "250.0"}, PictureCase{0.05, "0.0", '.', "0.1"},
        PictureCase{-0.05, "0.0", '.', "-0.1"}, PictureCase{0.125, "0.00", '.', "0.13"},
        PictureCase{2.675, "0.00", '.', "2.68"}, PictureCase{1.005, "0.00", '.', "1.01"},
        PictureCase{-2.675, "0.00", '.', "-2.68"}, PictureCase{12.3456, "0.00", '.', "12.35"},
        PictureCase{39.370078740157481, "0.00", '.', "39.37"},
        PictureCase{0.006, "0.00", '.', "0.01"}, PictureCase{99.995, "0.00", '.', "100.00"},
        PictureCase{9.9996, "0.000", '.', "10.000"}, PictureCase{250.0, "0.000", '.', "250.000"},
        PictureCase{12.3456, "0.0000", '.', "12.3456"},
        PictureCase{0.99995, "0.0000", '.', "1.0000"},
        PictureCase{0.000005, "0.00000", '.', "0.00001"},
        PictureCase{0.0123456, "0.000000", '.', "0.012346"},
        PictureCase{1.0000005, "0.000000", '.', "1.000001"}));

// A leading # changes nothing that the plain picture does. 0.5 still rounds away from zero to 1,
// and the decimals are still padded with zeros, so 2.5 under #0.0000 gives 2.5000.
INSTANTIATE_TEST_SUITE_P(HashPrefix, PictureFormat,
                         ::testing::Values(PictureCase{1000.0, "#0", '.', "1000"},
                                           PictureCase{0.5, "#0", '.', "1"},
                                           PictureCase{0.0, "#0.00", '.', "0.00"},
                                           PictureCase{3.14159, "#0.00", '.', "3.14"},
                                           PictureCase{2.5, "#0.0000", '.', "2.5000"}));

// The mantissa keeps one digit before the separator. The exponent always carries its sign and is
// padded to the number of zeros after E+, so E+0 gives -3 and E+00 gives -03. Rounding may carry
// into the exponent: 9.995 becomes 1.00E+1 rather than 10.00E+0, and 9.996e-3 becomes 1.00E-2.
INSTANTIATE_TEST_SUITE_P(Exponent, PictureFormat,
                         ::testing::Values(PictureCase{0.001234, "0.00E+0", '.', "1.23E-3"},
                                           PictureCase{25000.0, "0.00E+0", '.', "2.50E+4"},
                                           PictureCase{0.00042, "0.00E+0", '.', "4.20E-4"},
                                           PictureCase{12345.0, "0.00E+0", '.', "1.23E+4"},
                                           PictureCase{-12345.0, "0.00E+0", '.', "-1.23E+4"},
                                           PictureCase{0.001235, "0.00E+0", '.', "1.24E-3"},
                                           PictureCase{1.0, "0.00E+0", '.', "1.00E+0"},
                                           PictureCase{9.996e-3, "0.00E+0", '.', "1.00E-2"},
                                           PictureCase{9.995, "0.00E+0", '.', "1.00E+1"},
                                           PictureCase{0.0, "0.00E+0", '.', "0.00E+0"},
                                           PictureCase{0.00042, "0.0000E+0", '.', "4.2000E-4"},
                                           PictureCase{12345.0, "0.0000E+0", '.', "1.2345E+4"},
                                           PictureCase{0.001234, "#0.00E+00", '.', "1.23E-03"},
                                           PictureCase{25000.0, "#0.00E+00", '.', "2.50E+04"},
                                           PictureCase{1.5e12, "#0.00E+00", '.', "1.50E+12"},
                                           PictureCase{0.0, "#0.00E+00", '.', "0.00E+00"},
                                           PictureCase{1.5e-6, "#0.0000E+00", '.', "1.5000E-06"},
                                           PictureCase{-9.99996e-7, "#0.0000E+00", '.',
                                                       "-1.0000E-06"}));

// A value that rounds to zero has no side, so it carries no minus.
INSTANTIATE_TEST_SUITE_P(RoundsToZero, PictureFormat,
                         ::testing::Values(PictureCase{-0.4, "0", '.', "0"},
                                           PictureCase{-0.004, "0.00", '.', "0.00"},
                                           PictureCase{-0.0, "0.00", '.', "0.00"},
                                           PictureCase{-0.0, "0.00E+0", '.', "0.00E+0"},
                                           PictureCase{1e-10, "0.00", '.', "0.00"},
                                           PictureCase{-1e-10, "0.000000", '.', "0.000000"}));

// The separator replaces only the decimal point. No digit grouping is written, so 1000 stays
// "1000" with a comma separator.
INSTANTIATE_TEST_SUITE_P(DecimalComma, PictureFormat,
                         ::testing::Values(PictureCase{12.3456, "0.00", ',', "12,35"},
                                           PictureCase{0.00042, "0.00E+0", ',', "4,20E-4"},
                                           PictureCase{-1.5e-6, "#0.0000E+00", ',', "-1,5000E-06"},
                                           PictureCase{1000.0, "0", ',', "1000"}));

// A fixed picture writes every integer digit of 1e300, so the expected text is a 1, three hundred
// zeros and ".00". The smallest subnormal still gets its full exponent, 4.94E-324, and the largest
// double rounds to 1.7977E+308 without overflowing.
INSTANTIATE_TEST_SUITE_P(
    ExtremeValues, PictureFormat,
    ::testing::Values(PictureCase{1e300, "0.00E+0", '.', "1.00E+300"},
                      PictureCase{-1e300, "#0.00E+00", '.', "-1.00E+300"},
                      PictureCase{1e300, "0.00", '.', "1" + std::string(300, '0') + ".00"},
                      PictureCase{kSmallestSubnormal, "0.00E+0", '.', "4.94E-324"},
                      PictureCase{kSmallestSubnormal, "0.00", '.', "0.00"},
                      PictureCase{1.7976931348623157e308, "0.0000E+0", '.', "1.7977E+308"},
                      PictureCase{1.1811023622047244e-14, "0.00E+0", '.', "1.18E-14"}));

// Nothing that is not a number reaches a label, and an unknown picture writes nothing either.
INSTANTIATE_TEST_SUITE_P(
    NothingToWrite, PictureFormat,
    ::testing::Values(PictureCase{kNaN, "0.00", '.', ""}, PictureCase{kInfinity, "0", '.', ""},
                      PictureCase{-kInfinity, "0.00E+0", '.', ""}, PictureCase{1.0, "", '.', ""},
                      PictureCase{1.0, "#", '.', ""}, PictureCase{1.0, "0.", '.', ""},
                      PictureCase{1.0, "00", '.', ""}, PictureCase{1.0, "0,00", '.', ""},
                      PictureCase{1.0, "0.00E-0", '.', ""}, PictureCase{1.0, "0.00E+000", '.', ""},
                      PictureCase{1.0, "0.00e+0", '.', ""}));

// One row for FormatGeneral: the value, the separator and the exact text expected.
struct GeneralCase {
    double value;
    char separator;
    std::string expected;
};

// Names a failing row by its value and separator when gtest reports it.
void PrintTo(const GeneralCase& c, std::ostream* os) {
    *os << c.value << " with '" << c.separator << "'";
}

class GeneralFormatTable : public ::testing::TestWithParam<GeneralCase> {};

// The general form drops trailing zeros and never pads, unlike a picture, so 42 is written as "42"
// and 0.5 as "0.5".
TEST_P(GeneralFormatTable, WritesUpToFifteenSignificantDigits) {
    const GeneralCase& c = GetParam();
    EXPECT_EQ(FormatGeneral(c.value, c.separator), c.expected);
}

// Plain decimals are used while the exponent after rounding to fifteen digits lies from -4 to 14.
// Otherwise the form is mantissa, E and a signed exponent of at least two digits.
// 999999999999999.5 rounds up to sixteen digits and so becomes 1E+15. nextafter(1e-4, 0) rounds up
// to 0.0001 and stays plain. 0.1 + 0.2 shows as 0.3 because its error lies beyond the fifteenth
// digit.
INSTANTIATE_TEST_SUITE_P(
    Cases, GeneralFormatTable,
    ::testing::Values(
        GeneralCase{0.0, '.', "0"}, GeneralCase{-0.0, '.', "0"}, GeneralCase{1.0, '.', "1"},
        GeneralCase{-1.5, '.', "-1.5"}, GeneralCase{0.1 + 0.2, '.', "0.3"},
        GeneralCase{1.0 / 3.0, '.', "0.333333333333333"},
        GeneralCase{2.0 / 3.0, '.', "0.666666666666667"}, GeneralCase{123.456, '.', "123.456"},
        GeneralCase{1e-4, '.', "0.0001"}, GeneralCase{-1.2345e-4, '.', "-0.00012345"},
        GeneralCase{1e-5, '.', "1E-05"}, GeneralCase{1.5e-6, '.', "1.5E-06"},
        GeneralCase{-2.17983754359882e-05, '.', "-2.17983754359882E-05"},
        GeneralCase{123456789012345.0, '.', "123456789012345"},
        GeneralCase{1e14, '.', "100000000000000"}, GeneralCase{1e15, '.', "1E+15"},
        GeneralCase{2e15, '.', "2E+15"}, GeneralCase{999999999999999.5, '.', "1E+15"},
        GeneralCase{std::nextafter(1e-4, 0.0), '.', "0.0001"}, GeneralCase{1e300, '.', "1E+300"},
        GeneralCase{1.7976931348623157e308, '.', "1.79769313486232E+308"},
        GeneralCase{kSmallestSubnormal, '.', "4.94065645841247E-324"},
        GeneralCase{3e-19, '.', "3E-19"}, GeneralCase{0.5, ',', "0,5"},
        GeneralCase{-1.5e-6, ',', "-1,5E-06"}, GeneralCase{42.0, ',', "42"},
        GeneralCase{kNaN, '.', ""}, GeneralCase{kInfinity, '.', ""},
        GeneralCase{-kInfinity, ',', ""}));

// AppendGeneral only adds to the end of the string it is given, and a NaN adds nothing. That is
// why 0,25 follows the line break directly.
TEST(GeneralFormat, AppendsToWhatIsThere) {
    std::string text = "y=";
    AppendGeneral(text, -1.5e-6, ',');
    text += "\r\n";
    AppendGeneral(text, kNaN, ',');
    AppendGeneral(text, 0.25, ',');
    EXPECT_EQ(text, "y=-1,5E-06\r\n0,25");
}

// Every value ends with CR LF, a non-finite one included. The NaN therefore leaves an empty line,
// and the number of lines still equals the number of values.
TEST(GeneralFormat, LinesEndInCrLfAndLeaveNonFiniteValuesEmpty) {
    std::string text = "head\r\n";
    const std::vector<double> values = {0.0, -1.5e-6, kNaN, 1234.5};
    AppendGeneralLines(text, values, ',');
    EXPECT_EQ(text, "head\r\n0\r\n-1,5E-06\r\n\r\n1234,5\r\n");
}

// A deflection line of 2001 points is several chunks long; every line must match the single-value
// form, across the chunk boundaries too.
TEST(GeneralFormat, LinesAgreeWithSingleValuesOverAWholeLine) {
    // Samples a cubic deflection shape at 2001 evenly spaced points from 0 to 1. Most values carry
    // many significant digits, which makes the text long.
    std::vector<double> line;
    for (int i = 0; i <= 2000; ++i) {
        const double x = i / 2000.0;
        line.push_back(-0.0123456789 * x * (1.0 - 2.0 * x * x + x * x * x));
    }
    std::string expected;
    for (const double value : line) {
        AppendGeneral(expected, value, '.');
        expected += "\r\n";
    }
    std::string text;
    AppendGeneralLines(text, line, '.');
    // Guards the test itself: text of 8192 bytes or less would be too short to cross the several
    // chunk boundaries the comparison is meant to cover.
    EXPECT_GT(text.size(), 4096u * 2);
    EXPECT_EQ(text, expected);
}

// printf's %.15G rounds the exact binary value and writes the same layout, so with a point as
// separator the two must agree everywhere: across all magnitudes, in the deflection range, and on
// exact halves at the 15th digit (quarters of large integers), where both round to even.
TEST(GeneralFormat, AgreesWithPrintfOnRandomDoubles) {
    // A fixed seed makes the values, and so any reported mismatch, the same on every run.
    std::mt19937_64 random(20240611);
    std::vector<double> values;
    for (int i = 0; i < 50000; ++i) {
        // Random 64-bit patterns read as doubles cover every exponent, subnormals included. They
        // also yield infinities and NaNs, which are skipped below.
        values.push_back(std::bit_cast<double>(random()));
    }
    // The second batch is spread evenly on a log scale from 1e-9 to 10, with a random sign.
    std::uniform_real_distribution<double> decades(-9.0, 1.0);
    for (int i = 0; i < 50000; ++i) {
        const double magnitude = std::pow(10.0, decades(random));
        values.push_back((random() & 1) != 0 ? magnitude : -magnitude);
    }
    for (int i = 0; i < 10000; ++i) {
        // Quarters of integers below 2^52 are exact doubles up to about 1.1e15. Those with fifteen
        // integer digits and a fraction of .5 put an exact half at the fifteenth digit.
        values.push_back(static_cast<double>(random() % (std::uint64_t{1} << 52)) * 0.25);
    }
    int mismatches = 0;
    for (const double value : values) {
        // Zero is skipped because printf writes "-0" for negative zero, while FormatGeneral writes
        // "0". Non-finite values are skipped because printf writes INF or NAN, while FormatGeneral
        // writes nothing.
        if (!std::isfinite(value) || value == 0.0) {
            continue;
        }
        char expected[40];
        std::snprintf(expected, sizeof expected, "%.15G", value);
        const std::string actual = FormatGeneral(value, '.');
        // Only the first ten mismatches are reported, in hexfloat so the exact bits can be
        // reproduced. The count still includes every mismatch.
        if (actual != expected && ++mismatches <= 10) {
            ADD_FAILURE() << std::hexfloat << value << ": " << actual << ", printf " << expected;
        }
    }
    EXPECT_EQ(mismatches, 0);
}

// A label and its tooltip share the value's digits: the pair must be the two single calls, for
// every picture pair the results use, on values where rounding carries (9.9996), halves, values
// that round to zero, negatives, non-finite values and random magnitudes.
TEST(PictureFormat, TwoPicturesAtOnceAreTheTwoSingleCalls) {
    // Each pair is a label picture and its tooltip picture. The last pair puts an unknown picture
    // beside a valid one, so the pair must still match its single calls when one side writes
    // nothing.
    const std::pair<const char*, const char*> pictures[] = {
        {"0", "0.0000"},        {"0.00E+0", "0.0000E+0"},
        {"0.0000", "0.000000"}, {"0.00", "0.0000"},
        {"0.0", "0.000"},       {"0", "0.00"},
        {"#0.00E+00", "#0.0"},  {"0.0", "bad"}};
    // These fixed values aim at edge cases: a carry that adds a digit (9.9996), a half stored
    // below the half (2.675), values that round to zero in short pictures, both signs of zero and
    // the non-finite values.
    std::vector<double> values = {
        0.0,     -0.0, 9.9996,    -9.9996, 0.00049999, 2.675,   1e-300, 1e300,
        -123.45, 0.5,  kInfinity, kNaN,    99999.5,    0.00995, 1e15,   kSmallestSubnormal};
    std::mt19937_64 random(20261213);
    // Random magnitudes from 1e-14 to 1e16 reach both values that round to zero and values with
    // many integer digits.
    std::uniform_real_distribution<double> decades(-14.0, 16.0);
    for (int i = 0; i < 2000; ++i) {
        const double magnitude = std::pow(10.0, decades(random));
        values.push_back((random() & 1) != 0 ? magnitude : -magnitude);
    }
    for (const auto& [first, second] : pictures) {
        for (const double value : values) {
            for (const char separator : {'.', ','}) {
                // a starts with "[" so the test can check that AppendNumberTwice appends to the
                // first string rather than replacing it. b starts empty.
                std::string a = "[", b;
                AppendNumberTwice(value, first, a, second, b, separator);
                // ASSERT returns from the test at the first mismatch, so a broken pair reports one
                // value rather than thousands.
                ASSERT_EQ(a, "[" + FormatNumber(value, first, separator)) << value << " " << first;
                ASSERT_EQ(b, FormatNumber(value, second, separator)) << value << " " << second;
            }
        }
    }
}

}  // namespace
}  // namespace karvela
