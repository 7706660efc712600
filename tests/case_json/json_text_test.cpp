/*
 * Tests the JSON text writers. AppendNumber must give a short text that reads back to the
 * identical double and that JSON parsers take as floating point. AppendNumbers joins such texts
 * into an array, and AppendString quotes and escapes a string.
 */
#include "case_json/json_text.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <nlohmann/json.hpp>
#include <random>
#include <span>
#include <string>
#include <vector>

namespace karvela::case_json {
namespace {

std::string Number(double value) {
    std::string text;
    AppendNumber(text, value);
    return text;
}

TEST(JsonText, NumbersReadBackToTheSameDouble) {
    std::mt19937_64 random(20261213);
    for (int draw = 0; draw < 200000; ++draw) {
        // Every bit pattern that is a finite double: all exponents, subnormals, both signs.
        const double value = std::bit_cast<double>(random());
        if (!std::isfinite(value)) {
            continue;
        }
        const std::string text = Number(value);
        ASSERT_EQ(std::strtod(text.c_str(), nullptr), value) << text;
        ASSERT_EQ(nlohmann::json::parse(text).get<double>(), value) << text;
        // A whole-valued double such as 3.0 must keep a fraction or an exponent, or nlohmann would
        // parse it as an integer.
        ASSERT_TRUE(nlohmann::json::parse(text).is_number_float()) << text;
    }
}

TEST(JsonText, NumbersAreShortAndReadAsFloatingPoint) {
    struct Row {
        double value;
        const char* text;
    };
    // The table pins the form: 12345.0 keeps a trailing .0 while 100000.0 becomes 1e+05, and
    // infinity, which JSON cannot hold, becomes null.
    const Row rows[] = {
        {0.0, "0.0"},
        {-0.0, "-0.0"},
        {3.0, "3.0"},
        {-120.0, "-120.0"},
        {0.1, "0.1"},
        {1.0 / 30.0, "0.03333333333333333"},
        {2.1e11, "2.1e+11"},
        {100000.0, "1e+05"},
        {12345.0, "12345.0"},
        {1e-5, "1e-05"},
        {1e21, "1e+21"},
        {std::numeric_limits<double>::max(), "1.7976931348623157e+308"},
        {std::numeric_limits<double>::denorm_min(), "5e-324"},
        {std::numeric_limits<double>::infinity(), "null"},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(Number(row.value), row.text);
    }
}

TEST(JsonText, ALineIsAnArrayOfTheSameNumbers) {
    std::mt19937_64 random(7);
    std::vector<double> line = {0.0, 3.0, -0.5};
    while (line.size() < 2001) {
        const double value = std::bit_cast<double>(random());
        // Non-finite draws are replaced by a finite 1/size, so the line still grows to 2001
        // values.
        line.push_back(std::isfinite(value) ? value : 1.0 / line.size());
    }
    // Counts 0, 1 and all check the empty array, a single value with no comma, and the separators
    // between many values.
    for (const std::size_t count : {std::size_t{0}, std::size_t{1}, line.size()}) {
        std::string expected = "[";
        for (std::size_t at = 0; at < count; ++at) {
            expected += (at > 0 ? "," : "") + Number(line[at]);
        }
        expected += "]";
        // The prefix shows that the array is appended to existing text, not written over it.
        std::string text = "prefix";
        AppendNumbers(text, std::span(line).first(count));
        EXPECT_EQ(text, "prefix" + expected);
    }
}

TEST(JsonText, TextsAreQuotedAndEscaped) {
    std::string text;
    AppendString(text, "See \"load\" 1:\\ \n\t\x01 caf\xc3\xa9");
    EXPECT_EQ(text, R"("See \"load\" 1:\\ \n\t\u0001 caf)"
                    "\xc3\xa9\"");
    EXPECT_EQ(nlohmann::json::parse(text).get<std::string>(),
              "See \"load\" 1:\\ \n\t\x01 caf\xc3\xa9");
}

}  // namespace
}  // namespace karvela::case_json
