/*
 * Checks two number readers. ReadLeadingNumber takes the longest number after leading blanks,
 * ignores the rest, and gives 0 where no number starts or the value underflows, but nothing on
 * overflow. ReadStoredNumber needs the whole value, blanks aside, to be one number and otherwise
 * gives nothing.
 */
#include "persistence/leading_number.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

namespace karvela {
namespace {

TEST(LeadingNumber, TakesTheLongestNumberAtTheStart) {
    struct Row {
        const char* text;
        std::optional<double> expected;
    };
    // "5e" and "5e+" read as 5 because an exponent without digits is left unread, and "3,5" stops
    // at the comma, giving 3.
    const Row rows[] = {
        {"70.3", 70.3},
        {"  70.3 GPa", 70.3},
        {"\t-12", -12.0},
        {"+5", 5.0},
        {".5", 0.5},
        {"5.", 5.0},
        {"1.5e3x", 1500.0},
        {"2E-2", 0.02},
        {"5e", 5.0},  // an exponent needs digits
        {"5e+", 5.0},
        {"3,5", 3.0},  // files always use a point
        {"", 0.0},
        {"abc", 0.0},
        {"-", 0.0},
        {".", 0.0},
        {"-0", 0.0},
        {"1e-400", 0.0},  // too small: zero
        {"0.000000000000000000000001e-390", 0.0},
        {"1e400", std::nullopt},
        {"-1e400", std::nullopt},
        {"100000000000000000000000000000e300", std::nullopt},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(ReadLeadingNumber(row.text), row.expected) << '"' << row.text << '"';
    }
    // EXPECT_EQ cannot tell -0.0 from 0.0, so signbit shows that negative zero comes back as
    // positive zero.
    EXPECT_FALSE(std::signbit(*ReadLeadingNumber("-0.0")));
}

TEST(LeadingNumber, AStoredNumberMustBeTheWholeValue) {
    struct Row {
        const char* text;
        std::optional<double> expected;
    };
    // Surrounding blanks are allowed, but trailing text, an empty or blank value, a bare sign or
    // an unfinished exponent all give nothing.
    const Row rows[] = {
        {"12", 12.0},         {" -3.5\t", -3.5},       {"1e3", 1000.0},
        {"+7", 7.0},          {"12abc", std::nullopt}, {"1,5", std::nullopt},
        {"", std::nullopt},   {"  ", std::nullopt},    {"-", std::nullopt},
        {"5e", std::nullopt}, {"1e999", std::nullopt},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(ReadStoredNumber(row.text), row.expected) << '"' << row.text << '"';
    }
}

}  // namespace
}  // namespace karvela
