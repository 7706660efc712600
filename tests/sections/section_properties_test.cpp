#include "sections/section_properties.h"

#include <gtest/gtest.h>

#include <cfenv>
#include <cmath>
#include <limits>
#include <vector>

#include "sections/shape_catalogue.h"
#include "support/near_equal.h"

namespace karvela {
namespace {

constexpr double kMm = 1e-3;
constexpr double kCm4 = 1e-8;
constexpr double kCm3 = 1e-6;
// Written into Zx before a call, to see whether a failing call left it alone.
constexpr double kUntouched = 123.0;

std::array<double, 4> Millimetres(double d1, double d2 = 0, double d3 = 0, double d4 = 0) {
    return {d1 * kMm, d2 * kMm, d3 * kMm, d4 * kMm};
}

struct WorkedSection {
    const char* what;
    int shape;
    std::array<double, 4> dims;
    double Ix;         // m^4
    double Zx;         // m^3
    double tolerance;  // relative; the reference values are given to 5 significant digits
};

// Hand-worked sections; the star is disc + bar ends worked out separately:
// pi 50^4/64 + 10 (100^3 - 50^3)/12 + 10^3 (100 - 50)/12 = 1040129.5 mm^4.
const WorkedSection kWorkedSections[] = {
    {"rectangle 100 x 200", 1, Millimetres(100, 200), 6.6667e-5, 6.6667e-4, 5e-5},
    {"T 100 x 100, flange 10, web 10", 8, Millimetres(100, 100, 10, 10), 180.004 * kCm4,
     25.240 * kCm3, 5e-5},
    {"U 100 x 50, opening 80, base 10", 9, Millimetres(100, 50, 80, 10), 39.278 * kCm4,
     11.590 * kCm3, 5e-5},
    {"angle with the U's dimensions", 10, Millimetres(100, 50, 80, 10), 39.278 * kCm4,
     11.590 * kCm3, 5e-5},
    {"trapezium 100 / 50, height 60", 19, Millimetres(100, 50, 60), 130.0 * kCm4, 39.0 * kCm3,
     1e-9},
    {"hexagon side 10", 14, Millimetres(10), 0.54127 * kCm4, 0.625 * kCm3, 5e-5},
    {"ellipse 20 / 10", 20, Millimetres(20, 10), 6.2832 * kCm4, 3.1416 * kCm3, 5e-5},
    {"star 100, bars 10, disc 50", 21, Millimetres(100, 10, 50), 1040129.5e-12, 20802.59e-9, 1e-6},
};

TEST(CalcSectionProperties, MatchesWorkedSections) {
    for (const auto& row : kWorkedSections) {
        SCOPED_TRACE(row.what);
        double Ix = -1.0;
        double Zx = -1.0;
        ASSERT_TRUE(CalcSectionProperties(row.shape, Ix, row.dims, Zx));
        EXPECT_NEAR_REL(Ix, row.Ix, row.tolerance);
        EXPECT_NEAR_REL(Zx, row.Zx, row.tolerance);
    }
}

struct SameSection {
    const char* what;
    int shape;
    std::array<double, 4> dims;
    int referenceShape;
    std::array<double, 4> referenceDims;
    double zxRatio;  // Zx of the shape over Zx of the reference
};

// Degenerate members of a shape family that are another shape exactly (geometric identities).
const SameSection kSameSections[] = {
    {"hollow square without a hole", 5, Millimetres(80, 0), 3, Millimetres(80), 1.0},
    {"tube without a bore", 6, Millimetres(60, 0), 2, Millimetres(60), 1.0},
    {"square with a hole of 0", 15, Millimetres(80, 0), 3, Millimetres(80), 1.0},
    {"hollow star with a hole of 0", 22, Millimetres(100, 10, 50, 0), 21, Millimetres(100, 10, 50),
     1.0},
    {"T with the web as wide as the flange", 8, Millimetres(40, 90, 15, 40), 1, Millimetres(40, 90),
     1.0},
    {"U without an opening", 9, Millimetres(40, 90, 0, 15), 1, Millimetres(40, 90), 1.0},
    {"I-beam as a rectangle with two side notches", 7, Millimetres(100, 8, 200, 170), 4,
     Millimetres(100, 92, 200, 170), 1.0},
    {"H-beam without a gap between the plates", 11, Millimetres(100, 0, 200, 20), 1,
     Millimetres(100, 200), 1.0},
    {"trapezium with equal sides", 19, Millimetres(70, 70, 50), 1, Millimetres(70, 50), 1.0},
    {"trapezium with a top of 0", 19, Millimetres(70, 0, 50), 18, Millimetres(70, 50), 1.0},
    // Turning a square keeps Ix (all centroidal axes of a square are alike) but puts a corner
    // sqrt(2) times farther out.
    {"square on a corner", 16, Millimetres(80), 3, Millimetres(80), 1.0 / std::sqrt(2.0)},
    {"hollow square on a corner", 17, Millimetres(80, 60), 5, Millimetres(80, 60),
     1.0 / std::sqrt(2.0)},
};

TEST(CalcSectionProperties, DegenerateShapesEqualTheSimplerShape) {
    for (const auto& row : kSameSections) {
        SCOPED_TRACE(row.what);
        double Ix = 0, Zx = 0, referenceIx = 0, referenceZx = 0;
        ASSERT_TRUE(CalcSectionProperties(row.shape, Ix, row.dims, Zx));
        ASSERT_TRUE(
            CalcSectionProperties(row.referenceShape, referenceIx, row.referenceDims, referenceZx));
        EXPECT_NEAR_REL(Ix, referenceIx, 1e-12);
        EXPECT_NEAR_REL(Zx, referenceZx * row.zxRatio, 1e-12);
    }
}

struct InvalidSection {
    const char* what;
    int shape;
    std::array<double, 4> dims;
    bool zxZeroed;  // true: Zx set to 0; false: Zx left as it was
};

const InvalidSection kInvalidSections[] = {
    {"hollow rectangle with b = B", 4, Millimetres(100, 100, 200, 100), false},
    {"hollow rectangle with h = H", 4, Millimetres(100, 50, 200, 200), false},
    {"tube with d = D", 6, Millimetres(50, 50), false},
    {"I-beam with the web as wide as the flange", 7, Millimetres(100, 100, 200, 180), false},
    {"U with the base as high as the legs", 9, Millimetres(100, 50, 80, 50), false},
    {"star with a disc wider than the bars are long", 21, Millimetres(50, 10, 60), false},
    {"hollow star whose hole eats the disc", 22, Millimetres(100, 10, 50, 50), false},
    {"T of zero widths", 8, Millimetres(0, 100, 10, 0), false},
    {"trapezium with both sides 0", 19, Millimetres(0, 0, 60), false},
    {"shape number 0", 0, Millimetres(100, 200), false},
    {"shape number 23", 23, Millimetres(100, 200), false},
    {"shape number -1", -1, Millimetres(100, 200), false},
    {"rectangle with a negative width", 1, Millimetres(-100, 200), false},
    {"rectangle of negative width and height", 1, Millimetres(-100, -200), false},
    {"rectangle with a NaN height",
     1,
     {0.1, std::numeric_limits<double>::quiet_NaN(), 0, 0},
     false},
    {"rectangle with an infinite width",
     1,
     {std::numeric_limits<double>::infinity(), 0.2, 0, 0},
     false},
    // Heights of 0: an empty height field reads as 0.
    {"rectangle with H = 0", 1, Millimetres(100, 0), true},
    {"triangle with H = 0", 18, Millimetres(100, 0), true},
    {"trapezium with H = 0", 19, Millimetres(100, 50, 0), true},
    {"circle with D = 0", 2, Millimetres(0), true},
    {"hexagon with r = 0", 14, Millimetres(0), true},
    {"ellipse with a = 0", 20, Millimetres(0, 10), true},
    {"sides so large that Ix overflows", 3, {1e100, 0, 0, 0}, true},
};

TEST(CalcSectionProperties, InvalidSectionsGiveIxZero) {
    for (const auto& row : kInvalidSections) {
        SCOPED_TRACE(row.what);
        double Ix = kUntouched;
        double Zx = kUntouched;
        EXPECT_FALSE(CalcSectionProperties(row.shape, Ix, row.dims, Zx));
        EXPECT_EQ(Ix, 0.0);
        EXPECT_EQ(Zx, row.zxZeroed ? 0.0 : kUntouched);
    }
}

TEST(CalcSectionProperties, ZeroWidthIsAValidSectionWithoutStiffness) {
    double Ix = kUntouched;
    double Zx = kUntouched;
    EXPECT_TRUE(CalcSectionProperties(1, Ix, Millimetres(0, 200), Zx));
    EXPECT_EQ(Ix, 0.0);
    EXPECT_EQ(Zx, 0.0);
}

// A usable set of dimensions for every shape, in field order.
const std::array<double, 4> kUsableDims[22] = {
    Millimetres(100, 200),
    Millimetres(50),
    Millimetres(40),
    Millimetres(100, 80, 200, 170),
    Millimetres(60, 50),
    Millimetres(60, 50),
    Millimetres(100, 8, 200, 170),
    Millimetres(100, 100, 10, 10),
    Millimetres(100, 50, 80, 10),
    Millimetres(100, 50, 80, 10),
    Millimetres(100, 60, 200, 20),
    Millimetres(100, 90, 200, 170),
    Millimetres(100, 90, 200, 170),
    Millimetres(10),
    Millimetres(80, 30),
    Millimetres(80),
    Millimetres(80, 60),
    Millimetres(100, 60),
    Millimetres(100, 50, 60),
    Millimetres(20, 10),
    Millimetres(100, 10, 50),
    Millimetres(100, 10, 50, 20),
};

TEST(CalcSectionProperties, HiddenFieldsDoNotChangeTheResult) {
    for (int shape = kFirstShape; shape <= kLastShape; ++shape) {
        SCOPED_TRACE(shape);
        auto dims = kUsableDims[shape - 1];
        double Ix = 0, Zx = 0;
        ASSERT_TRUE(CalcSectionProperties(shape, Ix, dims, Zx));
        EXPECT_GT(Ix, 0.0);
        EXPECT_GT(Zx, 0.0);
        for (int field = FindShape(shape)->fieldCount; field < 4; ++field) {
            dims[static_cast<std::size_t>(field)] = -7.0;  // even a value no visible field admits
        }
        double hiddenIx = 0, hiddenZx = 0;
        ASSERT_TRUE(CalcSectionProperties(shape, hiddenIx, dims, hiddenZx));
        EXPECT_EQ(hiddenIx, Ix);
        EXPECT_EQ(hiddenZx, Zx);
    }
}

TEST(CalcSectionProperties, NoInputDividesByZero) {
    const double kValues[] = {-1.0,
                              -0.0,
                              0.0,
                              std::numeric_limits<double>::denorm_min(),
                              1e-3,
                              0.05,
                              0.1,
                              0.2,
                              1e200,
                              std::numeric_limits<double>::quiet_NaN(),
                              std::numeric_limits<double>::infinity()};
    for (int shape = kFirstShape - 1; shape <= kLastShape + 1; ++shape) {
        for (double d1 : kValues) {
            for (double d2 : kValues) {
                for (double d3 : kValues) {
                    for (double d4 : kValues) {
                        const std::array<double, 4> dims{d1, d2, d3, d4};
                        double Ix = kUntouched;
                        double Zx = kUntouched;
                        std::feclearexcept(FE_DIVBYZERO);
                        const bool valid = CalcSectionProperties(shape, Ix, dims, Zx);
                        ASSERT_FALSE(std::fetestexcept(FE_DIVBYZERO))
                            << "shape " << shape << " dims " << d1 << ", " << d2 << ", " << d3
                            << ", " << d4;
                        if (valid) {
                            ASSERT_TRUE(std::isfinite(Ix) && std::isfinite(Zx)) << shape;
                        } else {
                            ASSERT_EQ(Ix, 0.0) << shape;
                        }
                    }
                }
            }
        }
    }
}

}  // namespace
}  // namespace karvela
