#include "analysis/force_lines.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "analysis/beam_diagrams.h"
#include "analysis/beam_fixture.h"
#include "analysis/beam_scan.h"
#include "analysis/load_cases.h"
#include "real_loads.h"

namespace karvela {
namespace {

using testing::MakeBeam;
using testing::RealLoadsOf;
using testing::TypedLoad;

struct Row {
    Support support;
    double L;
    std::vector<TypedLoad> loads;
};

// Every case of the catalogue with loads at scan points (L = 2) and between them (L = 2.7), and
// three-load beams mixing kinds and special cases.
std::vector<Row> Rows() {
    std::vector<Row> rows;
    for (const LoadCaseInfo& info : LoadCatalogue()) {
        rows.push_back({info.support, 2.0, {{info.code, 0.5, 0.75, 1000.0, -400.0}}});
        rows.push_back({info.support, 2.7, {{info.code, 0.7, 1.1, -250.0, 600.0}}});
    }
    rows.push_back(
        {Support::SimpleSimple,
         3.0,
         {{901, 1.1, 0, 12000.0}, {910, 0.4, 1.8, 2500.0, -800.0}, {904, 2.2, 0, -1500.0}}});
    rows.push_back({Support::SimpleSimple,
                    2.0,
                    {{902, 0.3, 0, 500.0}, {906, 0, 0, 120.0}, {909, 0.5, 0.25, 800.0}}});
    rows.push_back({Support::CantSimple,
                    2.7,
                    {{802, 0.6, 0, 700.0}, {808, 0.9, 1.8, -300.0, 900.0}, {803, 0, 0, 50.0}}});
    rows.push_back({Support::CantCant,
                    2.7,
                    {{601, 2.7, 0, 100.0}, {602, 0.0, 0, -40.0}, {606, 0.0, 2.7, 60.0, -10.0}}});
    return rows;
}

constexpr double kEI = 10000.0;
constexpr double kZx = 3e-5;

BeamState MakeRowBeam(const Row& row, double Zx = kZx) {
    const auto load = [&](std::size_t s) {
        return s < row.loads.size() ? row.loads[s] : TypedLoad{};
    };
    return MakeBeam(row.support, row.L, 0.0, {load(0), load(1), load(2)}, kEI, 1.0, Zx);
}

std::string Describe(const Row& row) {
    std::string text(SupportTypeName(row.support));
    text += " L=" + std::to_string(row.L) + " codes";
    for (const TypedLoad& load : row.loads) {
        text += " " + std::to_string(load.code);
    }
    return text;
}

double LargestMagnitude(const std::vector<double>& line) {
    double largest = 0.0;
    for (const double v : line) {
        largest = std::max(largest, std::fabs(v));
    }
    return largest;
}

// True when the scan points i - 1 .. i + 1 lie inside one segment of the beam, away from its
// points, where a difference quotient sees one polynomial.
bool InsideOneSegment(const BeamPolynomial& beam, const std::vector<double>& x, int i) {
    for (int k = 0; k < beam.pointCount(); ++k) {
        if (beam.point(k) >= x[i - 1] && beam.point(k) <= x[i + 1]) {
            return false;
        }
    }
    return true;
}

// The stress line is the bending moment over Zx, point for point and bit for bit: the two come
// from the same polynomial by the same arithmetic, the values at load points included.
TEST(ForceLines, StressIsTheMomentOverZxExactly) {
    for (const Row& row : Rows()) {
        SCOPED_TRACE(Describe(row));
        const BeamState state = MakeRowBeam(row);
        ScanResults scan;
        ASSERT_TRUE(DoCalculations(state, scan).ok);
        BeamDiagrams diagrams;
        ASSERT_TRUE(CalcDiagrams(state, scan, diagrams));
        const double inverseZx = 1.0 / state.Zx;
        for (int i = 0; i < kScanPoints; ++i) {
            ASSERT_EQ(scan.dblStressLine[i], diagrams.moment[i] * inverseZx) << "at " << i;
            ASSERT_EQ(diagrams.x[i], i == kScanIntervals ? row.L : row.L * i / kScanIntervals);
        }
    }
}

// Without a section modulus there is no stress, but there still is a bending moment.
TEST(ForceLines, MomentWithoutASection) {
    const Row row{Support::SimpleSimple, 2.0, {{907, 0, 0, 1000.0}}};
    const BeamState state = MakeRowBeam(row, 0.0);
    ScanResults scan;
    ASSERT_TRUE(DoCalculations(state, scan).ok);
    BeamDiagrams diagrams;
    ASSERT_TRUE(CalcDiagrams(state, scan, diagrams));
    EXPECT_EQ(LargestMagnitude(scan.dblStressLine), 0.0);
    EXPECT_NEAR(diagrams.moment[1000], 1000.0 * 4.0 / 8.0, 1e-9);
    EXPECT_NEAR(diagrams.shear[0], 1000.0, 1e-9);
    EXPECT_NEAR(diagrams.shear[2000], -1000.0, 1e-9);
}

// Between load points dM/dx = V and dV/dx = -q, read as central differences of the lines. For the
// quadratic V the difference is exact; for the cubic M it is off by h^2 M'''/6, as is V's Simpson
// average (V(x - h) + 4 V(x) + V(x + h)) / 6, so the two are compared.
TEST(ForceLines, MomentSlopeIsShearAndShearSlopeIsMinusTheLoad) {
    for (const Row& row : Rows()) {
        SCOPED_TRACE(Describe(row));
        const BeamState state = MakeRowBeam(row);
        ScanResults scan;
        ASSERT_TRUE(DoCalculations(state, scan).ok);
        BeamDiagrams diagrams;
        ASSERT_TRUE(CalcDiagrams(state, scan, diagrams));
        const testing::RealLoads loads = RealLoadsOf(state);
        const double h = row.L / kScanIntervals;
        const double shearScale = std::max(LargestMagnitude(diagrams.shear), 1.0);
        const double loadScale = std::max(loads.Scale(row.L) / (row.L * row.L), 1.0);
        for (int i = 1; i < kScanIntervals; ++i) {
            if (!InsideOneSegment(scan.beam, diagrams.x, i)) {
                continue;
            }
            const double dM = (diagrams.moment[i + 1] - diagrams.moment[i - 1]) / (2.0 * h);
            const double dV = (diagrams.shear[i + 1] - diagrams.shear[i - 1]) / (2.0 * h);
            const double averageV =
                (diagrams.shear[i - 1] + 4.0 * diagrams.shear[i] + diagrams.shear[i + 1]) / 6.0;
            ASSERT_NEAR(dM, averageV, 1e-7 * shearScale) << "at " << i;
            ASSERT_NEAR(dV, -loads.Intensity(diagrams.x[i]), 1e-7 * loadScale) << "at " << i;
        }
    }
}

// The moment is -EI w'': the second difference of the deflection line.
TEST(ForceLines, MomentIsMinusEITimesTheCurvature) {
    for (const Row& row : Rows()) {
        SCOPED_TRACE(Describe(row));
        const BeamState state = MakeRowBeam(row);
        ScanResults scan;
        ASSERT_TRUE(DoCalculations(state, scan).ok);
        BeamDiagrams diagrams;
        ASSERT_TRUE(CalcDiagrams(state, scan, diagrams));
        const std::vector<double>& w = scan.dblDeflectionLine;
        const double h = row.L / kScanIntervals;
        const double scale = std::max(LargestMagnitude(diagrams.moment), 1.0);
        for (int i = 1; i < kScanIntervals; ++i) {
            if (!InsideOneSegment(scan.beam, diagrams.x, i)) {
                continue;
            }
            const double curvature = (w[i + 1] - 2.0 * w[i] + w[i - 1]) / (h * h);
            ASSERT_NEAR(-kEI * curvature, diagrams.moment[i], 1e-5 * scale) << "at " << i;
        }
    }
}

// A scan point on a force or couple takes the values just right of it, as the stress line does.
TEST(ForceLines, LoadPointsCountTheLoadAsPassed) {
    const Row row{Support::SimpleSimple, 2.0, {{901, 0.5, 0, 1000.0}, {904, 1.5, 0, 200.0}}};
    const BeamState state = MakeRowBeam(row);
    ScanResults scan;
    ASSERT_TRUE(DoCalculations(state, scan).ok);
    BeamDiagrams diagrams;
    ASSERT_TRUE(CalcDiagrams(state, scan, diagrams));
    // Reactions: 750 from the force, 100 from the couple at x = 0; V = 850 up to the force,
    // -150 after it.
    EXPECT_NEAR(diagrams.shear[499], 850.0, 1e-9);
    EXPECT_NEAR(diagrams.shear[500], -150.0, 1e-9);
    // M = 850 x up to 0.5, then 425 - 150 (x - 0.5); the couple takes 200 off at 1.5.
    EXPECT_NEAR(diagrams.moment[1499], 425.0 - 150.0 * (1.499 - 0.5), 1e-9);
    EXPECT_NEAR(diagrams.moment[1500], 425.0 - 150.0 - 200.0, 1e-9);
}

// The positions come without a division where the processor can, yet each is the quotient
// ScanPointX divides out, to the bit: lengths of every magnitude (log-uniform over 1e-300 to
// 1e300, where the fast path gives way to division near the ends), typed lengths with few digits,
// and the lengths where a quotient lies nearest a rounding boundary (L = 2000 k ulp-steps).
TEST(ForceLines, PositionsAreTheDividedOnesToTheBit) {
    std::mt19937_64 random(20261213);
    std::uniform_real_distribution<double> exponent(-300.0, 300.0);
    std::uniform_int_distribution<int> typed(1, 200000);
    std::vector<double> lengths = {1.0,
                                   2.0,
                                   2.7,
                                   3.0,
                                   1e-250,
                                   1e250,
                                   1e-300,
                                   1e300,
                                   5e-324,
                                   std::nextafter(1.0, 2.0),
                                   std::nextafter(3.0, 0.0)};
    for (int k = 0; k < 20000; ++k) {
        lengths.push_back(std::pow(10.0, exponent(random)));
        lengths.push_back(typed(random) / 1000.0);
        lengths.push_back(std::nextafter(typed(random) * 0.05, 0.0));
    }
    std::vector<double> x(kScanPoints);
    for (const double L : lengths) {
        ScanPositions(L, x);
        for (int i = 0; i < kScanPoints; ++i) {
            ASSERT_EQ(x[i], ScanPointX(L, i)) << "L = " << L << ", i = " << i;
        }
    }
}

}  // namespace
}  // namespace karvela
