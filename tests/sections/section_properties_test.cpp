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

// Hand-worked sections.
// The trapezium with its short side at the bottom has its farthest fibre at the bottom, 2/3 of H
// from the top edge: H (B + 2b) / (3 (B + b)) = 33.333 mm, and the same Ix as the right way up.
// The star (100, 10, 50), slice by slice (R = 25): the horizontal bar up to y = 5, the disc's chord
// up to y = sqrt(25^2 - 5^2), the vertical bar from there to the tip:
// 4/3 50 5^3 + 4 [y (2y^2 - R^2) sqrt(R^2 - y^2) / 8 + R^4 asin(y/R) / 8] from 5 to sqrt(600)
// + 4/3 5 (50^3 - 600^1.5) = 1042250.63 mm^4, 0.2 % above disc + the bars' ends as rectangles.
// The star (60, 40, 50) is a plus sign whose disc hides inside the bars and their crossing:
// (60 40^3 + 40 60^3 - 40 40^3) / 12 = 826666.67 mm^4.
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
    {"trapezium 50 / 100, height 60", 19, Millimetres(50, 100, 60), 130.0 * kCm4, 39.0 * kCm3,
     1e-9},
    {"star 100, bars 10, disc 50", 21, Millimetres(100, 10, 50), 1042250.6268e-12, 20845.01254e-9,
     1e-9},
    {"star 60, bars 40, disc 50", 21, Millimetres(60, 40, 50), 826666.66667e-12, 27555.555556e-9,
     1e-9},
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
    {"trapezium upside down", 19, Millimetres(50, 100, 60), 19, Millimetres(100, 50, 60), 1.0},
    {"T whose flange is the whole height", 8, Millimetres(40, 90, 90, 15), 1, Millimetres(40, 90),
     1.0},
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

double Below(double value) {
    return std::nextafter(value, 0.0);
}
double Above(double value) {
    return std::nextafter(value, 1.0);
}

struct ShapeLimit {
    const char* what;
    int shape;
    std::array<double, 4> dims;  // m
    bool formsTheShape;
};

// Every condition a shape's dimensions must meet to draw its figure: per condition one row that
// breaks it and one at the edge of what is still allowed. Shapes not listed (solid rectangle,
// circle, square, hexagon, tilted square, triangle, ellipse) can be drawn from any sizes; a size
// of 0 is left to the divisor test.
const ShapeLimit kShapeLimits[] = {
    {"hollow rectangle: hole as wide as the outside", 4, {0.1, 0.1, 0.2, 0.1}, false},
    {"hollow rectangle: hole just narrower", 4, {0.1, Below(0.1), 0.2, 0.1}, true},
    {"hollow rectangle: hole as high as the outside", 4, {0.1, 0.05, 0.2, 0.2}, false},
    {"hollow rectangle: hole just lower", 4, {0.1, 0.05, 0.2, Below(0.2)}, true},
    {"hollow square: hole as large as the outside", 5, {0.06, 0.06}, false},
    {"hollow square: hole just smaller", 5, {0.06, Below(0.06)}, true},
    {"tube: bore as large as the outside", 6, {0.05, 0.05}, false},
    {"tube: bore just smaller", 6, {0.05, Below(0.05)}, true},
    {"I: web as thick as the flanges are wide", 7, {0.1, 0.1, 0.2, 0.18}, false},
    {"I: web just thinner", 7, {0.1, Below(0.1), 0.2, 0.18}, true},
    {"I: clear web height the whole height", 7, {0.1, 0.008, 0.2, 0.2}, false},
    {"I: flanges just thicker than 0", 7, {0.1, 0.008, 0.2, Below(0.2)}, true},
    {"T: B 20, H 5, d 40, a 30 mm", 8, {0.02, 0.005, 0.04, 0.03}, false},
    {"T: flange deeper than the section", 8, {0.1, 0.05, Above(0.05), 0.01}, false},
    {"T: flange as deep as the section", 8, {0.1, 0.05, 0.05, 0.01}, true},
    {"T: web wider than the flange", 8, {0.1, 0.1, 0.01, Above(0.1)}, false},
    {"T: web as wide as the flange", 8, {0.1, 0.1, 0.01, 0.1}, true},
    {"T: neither web nor flange", 8, {0.0, 0.1, 0.01, 0.0}, false},
    {"T: a web alone, no flange", 8, {0.01, 0.1, 0.0, 0.01}, true},
    {"U: opening as wide as the U", 9, {0.1, 0.05, 0.1, 0.01}, false},
    {"U: opening just narrower", 9, {0.1, 0.05, Below(0.1), 0.01}, true},
    {"U: base as thick as the U is high", 9, {0.1, 0.05, 0.08, 0.05}, false},
    {"U: base just thinner", 9, {0.1, 0.05, 0.08, Below(0.05)}, true},
    {"angle: leg overhang the whole width", 10, {0.1, 0.05, 0.1, 0.01}, false},
    {"angle: overhang just shorter", 10, {0.1, 0.05, Below(0.1), 0.01}, true},
    {"angle: horizontal leg as thick as the angle is high", 10, {0.1, 0.05, 0.08, 0.05}, false},
    {"angle: horizontal leg just thinner", 10, {0.1, 0.05, 0.08, Below(0.05)}, true},
    {"H: gap as wide as the H", 11, {0.1, 0.1, 0.2, 0.02}, false},
    {"H: gap just narrower", 11, {0.1, Below(0.1), 0.2, 0.02}, true},
    {"H: bar as thick as the plates are high", 11, {0.1, 0.06, 0.2, 0.2}, false},
    {"H: bar just thinner", 11, {0.1, 0.06, 0.2, Below(0.2)}, true},
    {"C: opening as deep as the C is wide", 12, {0.1, 0.1, 0.2, 0.17}, false},
    {"C: opening just shallower", 12, {0.1, Below(0.1), 0.2, 0.17}, true},
    {"C: opening as high as the C", 12, {0.1, 0.09, 0.2, 0.2}, false},
    {"C: opening just lower", 12, {0.1, 0.09, 0.2, Below(0.2)}, true},
    {"Z: overhang the whole flange", 13, {0.1, 0.1, 0.2, 0.17}, false},
    {"Z: overhang just shorter", 13, {0.1, Below(0.1), 0.2, 0.17}, true},
    {"Z: clear web height the whole height", 13, {0.1, 0.09, 0.2, 0.2}, false},
    {"Z: clear web height just lower", 13, {0.1, 0.09, 0.2, Below(0.2)}, true},
    {"square with a hole as large as the square", 15, {0.08, 0.08}, false},
    {"square with a hole just smaller", 15, {0.08, Below(0.08)}, true},
    {"tilted hollow square: hole as large as the outside", 17, {0.08, 0.08}, false},
    {"tilted hollow square: hole just smaller", 17, {0.08, Below(0.08)}, true},
    {"trapezium of two sides 0", 19, {0.0, 0.0, 0.06}, false},
    {"trapezium with a bottom of 0, a triangle on its apex", 19, {0.0, 0.05, 0.06}, true},
    {"star: bars as long as the disc is wide", 21, {0.05, 0.01, 0.05}, false},
    {"star: bars just longer", 21, {Above(0.05), 0.01, 0.05}, true},
    {"star: bars as thick as the disc", 21, {0.1, 0.05, 0.05}, false},
    {"star: bars just thinner", 21, {0.1, Below(0.05), 0.05}, true},
    {"hollow star: bars as long as the disc is wide", 22, {0.05, 0.01, 0.05, 0.02}, false},
    {"hollow star: bars just longer", 22, {Above(0.05), 0.01, 0.05, 0.02}, true},
    {"hollow star: bars as thick as the disc", 22, {0.1, 0.05, 0.05, 0.02}, false},
    {"hollow star: bars just thinner", 22, {0.1, Below(0.05), 0.05, 0.02}, true},
    {"hollow star: hole as large as the disc", 22, {0.1, 0.01, 0.05, 0.05}, false},
    {"hollow star: hole just smaller", 22, {0.1, 0.01, 0.05, Below(0.05)}, true},
};

TEST(CalcSectionProperties, DimensionsThatCannotFormTheShapeAreRefused) {
    for (const auto& row : kShapeLimits) {
        SCOPED_TRACE(row.what);
        double Ix = kUntouched;
        double Zx = kUntouched;
        const bool valid = CalcSectionProperties(row.shape, Ix, row.dims, Zx);
        EXPECT_EQ(valid, row.formsTheShape);
        if (row.formsTheShape) {
            EXPECT_GT(Ix, 0.0);
            EXPECT_GT(Zx, 0.0);
        } else {
            EXPECT_EQ(Ix, 0.0);
            EXPECT_EQ(Zx, kUntouched);  // a failed condition, not a failed divisor
        }
    }
}

// Ix of a figure symmetric about both axes, by summing square cells of the upper right quarter
// whose centre lies inside it. Each cell row is integrated exactly in y, so edges that fall on
// cell edges cost nothing; only curved edges leave an error.
template <typename Inside>
double CellIx(double halfExtent, double cell, Inside inside) {
    const int cells = static_cast<int>(std::lround(halfExtent / cell));
    double Ix = 0.0;
    for (int row = 0; row < cells; ++row) {
        const double y = (row + 0.5) * cell;
        const double rowIntegral =
            (std::pow(row + 1.0, 3) - std::pow(row, 3)) * cell * cell * cell / 3.0;
        int inRow = 0;
        for (int column = 0; column < cells; ++column) {
            inRow += inside((column + 0.5) * cell, y) ? 1 : 0;
        }
        Ix += rowIntegral * cell * inRow;
    }
    return 4.0 * Ix;
}

struct StarRow {
    const char* what;
    int shape;
    double H, b, D, d;  // mm
};

// Half-millimetre sizes keep every bar edge on a cell edge of the integration below.
const StarRow kStars[] = {
    {"thin bars", 21, 100, 10, 50, 0},
    {"bars a fifth of the disc's length", 21, 100, 20, 50, 0},
    {"disc hidden inside the bars' crossing", 21, 60, 40, 50, 0},
    {"chord still wider than the bar at the crossing's corner", 21, 100, 35, 50, 0},
    {"crossing's corner just outside the disc", 21, 100, 36, 50, 0},
    {"bars barely longer than the disc", 21, 51, 10, 50, 0},
    {"bars nearly as thick as the disc", 21, 100, 49, 50, 0},
    {"thin bars, hole", 22, 100, 10, 50, 20},
    {"bars a fifth of the disc's length, hole", 22, 100, 20, 50, 20},
    {"disc hidden inside the crossing, hole", 22, 60, 40, 50, 30},
    {"hole nearly the disc", 22, 100, 20, 50, 49},
};

// At this cell size the cell sum lies within about 1e-6 of the exact Ix; leaving out the bars'
// corners outside the disc costs 2e-3 or more.
TEST(CalcSectionProperties, StarIxIsThatOfTheDrawnFigure) {
    constexpr double kCell = 1.0 / 80.0;  // mm
    for (const auto& row : kStars) {
        SCOPED_TRACE(row.what);
        const double tip = row.H / 2, halfBar = row.b / 2, disc = row.D / 2, hole = row.d / 2;
        const double cellIx = CellIx(tip, kCell, [&](double x, double y) {
            const double r2 = x * x + y * y;
            const bool inFigure =
                r2 <= disc * disc || (y <= halfBar && x <= tip) || (x <= halfBar && y <= tip);
            return inFigure && r2 >= hole * hole;
        });
        double Ix = 0, Zx = 0;
        ASSERT_TRUE(
            CalcSectionProperties(row.shape, Ix, Millimetres(row.H, row.b, row.D, row.d), Zx));
        EXPECT_NEAR_REL(Ix / 1e-12, cellIx, 1e-5);
        EXPECT_NEAR_REL(Zx, 2.0 * Ix / (row.H * kMm), 1e-12);
    }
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
