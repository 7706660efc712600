#include "case_json/shortest_number.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace karvela::case_json {
namespace {

double FromBits(std::uint64_t bits) {
    double value = 0.0;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

// Compares with the standard library's shortest text; the first few differences are printed.
class Comparison {
public:
    void Check(double value) {
        if (!std::isfinite(value)) {
            return;
        }
        char mine[64];
        char library[64];
        std::memset(mine, '#', sizeof mine);
        const std::string written(mine, WriteShortest(mine, value));
        // Nothing past the room the header promises is touched.
        if (std::string_view(mine + kShortestRoom, sizeof mine - kShortestRoom) !=
            std::string(sizeof mine - kShortestRoom, '#')) {
            ++differences_;
            ADD_FAILURE() << "value " << written << " wrote past its room";
        }
        const std::string expected(library, std::to_chars(library, library + 64, value).ptr);
        if (written != expected) {
            ++differences_;
            EXPECT_LT(differences_, 10) << "value " << expected << " written as " << written;
        }
    }
    int differences() const { return differences_; }

private:
    int differences_ = 0;
};

// The text is the library's to the byte, over the places where shortest-digit methods go wrong:
// every binary exponent at the ends of its significands (the powers of two, whose interval is
// lopsided), the subnormals, whole numbers about 2^53 where the fixed form writes every digit,
// the powers of ten and their neighbours, the switch between fixed and scientific, and random
// doubles of every bit pattern and of the magnitudes a beam's results have.
TEST(ShortestNumber, WritesTheLibrarysShortestTextToTheByte) {
    Comparison comparison;
    std::vector<double> values = {0.0,
                                  1.0,
                                  0.1,
                                  0.3,
                                  2.5e-3,
                                  1e21,
                                  1e22,
                                  1e23,
                                  123456.0,
                                  9007199254740992.0,
                                  9007199254740993.0,
                                  123456789012345680000.0,
                                  1.7976931348623157e308,
                                  2.2250738585072014e-308,
                                  5e-324,
                                  1e-5,
                                  1e-4,
                                  1e15,
                                  1e16,
                                  1e17};
    for (std::uint64_t exponent = 0; exponent < 0x7ff; ++exponent) {
        for (const std::uint64_t significand :
             {std::uint64_t{0}, std::uint64_t{1}, std::uint64_t{2}, std::uint64_t{3},
              std::uint64_t{10}, (std::uint64_t{1} << 52) - 1, (std::uint64_t{1} << 51)}) {
            values.push_back(FromBits(exponent << 52 | significand));
        }
    }
    for (int power = -325; power <= 309; ++power) {
        const double ten = std::pow(10.0, power);
        values.push_back(ten);
        values.push_back(std::nextafter(ten, 0.0));
        values.push_back(std::nextafter(ten, INFINITY));
    }
    for (int whole = 0; whole < 100000; ++whole) {
        values.push_back(whole);
        values.push_back(whole / 1000.0);
    }
    std::mt19937_64 random(99);
    std::uniform_real_distribution<double> typical(-1e4, 1e4);
    std::uniform_int_distribution<int> scale(-30, 30);
    for (int k = 0; k < 1000000; ++k) {
        values.push_back(FromBits(random()));
        values.push_back(typical(random) * std::pow(10.0, scale(random)));
        values.push_back(FromBits(random() % (std::uint64_t{1} << 53)));  // subnormal or tiny
        values.push_back(std::ldexp(static_cast<double>(random() >> 11), scale(random)));
    }
    for (const double value : values) {
        comparison.Check(value);
        comparison.Check(-value);
    }
    EXPECT_EQ(comparison.differences(), 0);
}

// Texts worked out by hand, one per way a shortest-digit method can go wrong: the smallest
// subnormal and normal, a whole number beyond 2^53 (its exact digits, not the shortest padded
// with zeros: 1.2345678901234568e20 is 123456789012345683968), powers of ten that are doubles
// exactly (1e22) or not (1e23), the switch between the fixed and the scientific form (on a tie the
// fixed), negative zero, and the interval's ends: 9007199254740993 is no double and reads as its
// even neighbour; 2^-44 and 2^63 have a lopsided interval.
TEST(ShortestNumber, AwkwardDoublesHaveTheirKnownTexts) {
    struct Row {
        double value;
        const char* text;
    };
    const Row rows[] = {
        {5e-324, "5e-324"},
        {2.2250738585072014e-308, "2.2250738585072014e-308"},
        {1.7976931348623157e308, "1.7976931348623157e+308"},
        {-0.0, "-0"},
        {0.1, "0.1"},
        {0.3, "0.3"},
        {0.1 + 0.2, "0.30000000000000004"},
        {1e22, "1e+22"},
        {1e23, "1e+23"},
        {9007199254740993.0, "9007199254740992"},
        {123456789012345680000.0, "123456789012345683968"},
        {1e21, "1e+21"},
        {1e-4, "1e-04"},
        {1e-3, "0.001"},
        {1e-5, "1e-05"},
        {0.00012345, "0.00012345"},
        {123456.0, "123456"},
        {1234567.0, "1234567"},
        {0x1p-44, "5.684341886080802e-14"},
        {0x1p63, "9223372036854775808"},
        {-2953374.2025518343, "-2953374.2025518343"},
        {6.8211684467297715e-06, "6.8211684467297715e-06"},
    };
    for (const Row& row : rows) {
        char text[64];
        EXPECT_EQ(std::string(text, WriteShortest(text, row.value)), row.text);
    }
}

// The common path decides its last digit from whether the value times a power of ten is a whole
// number, and from which way a tie goes; a whole product is met where the significand holds a
// power of five, and ties at halves of the last place. Both, over every exponent, against the
// library.
TEST(ShortestNumber, WholeProductsAndTiesWriteTheLibrarysText) {
    Comparison comparison;
    for (int binary = -1074; binary <= 971; binary += 1) {
        std::uint64_t five = 1;
        for (int power = 0; power <= 22; ++power) {
            for (const std::uint64_t odd : {std::uint64_t{1}, std::uint64_t{3}, std::uint64_t{7}}) {
                const std::uint64_t significand = five * odd;
                if (significand < (std::uint64_t{1} << 53)) {
                    comparison.Check(std::ldexp(static_cast<double>(significand), binary));
                    comparison.Check(
                        std::ldexp(static_cast<double>(significand * 2 + 1), binary - 1));
                }
            }
            five *= 5;
        }
    }
    EXPECT_EQ(comparison.differences(), 0);
}

}  // namespace
}  // namespace karvela::case_json
