#include "case_json/shortest_number.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <random>
#include <string>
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
        const std::string written(mine, WriteShortest(mine, value));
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

}  // namespace
}  // namespace karvela::case_json
