#include "analysis/beam_polynomial.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "analysis/beam_fixture.h"
#include "analysis/beam_scan.h"
#include "analysis/input_check.h"
#include "analysis/load_cases.h"
#include "analysis/point_evaluation.h"

namespace karvela {
namespace {

using testing::MakeBeam;
using testing::TypedLoad;

double ScanPosition(double L, int i) {
    return i == kScanIntervals ? L : L * i / kScanIntervals;
}

// The beam evaluated the long way: every active slot on its own through its loading functions
// and support values at each scan point, its mirror image read at the mirrored scan point, and
// the slots summed.
struct SlotBySlot {
    std::vector<double> w, t, s;
    PointResult atY;
};

SlotBySlot EvaluateSlotBySlot(const BeamState& state) {
    SlotBySlot sum{std::vector<double>(kScanPoints),
                   std::vector<double>(kScanPoints),
                   std::vector<double>(kScanPoints),
                   {}};
    const double EI = state.E * state.Ix;
    const Stiffness stiffness{state.E, state.Ix, state.Zx};
    for (int s = 0; s < kSlotCount; ++s) {
        const int code = state.loadCase(s);
        if (code == 0) {
            continue;
        }
        LoadSlot slot = state.slot[s];
        for (double* position : {&slot.X, &slot.PosP, &slot.PosM, &slot.PosQ1, &slot.PosQ2}) {
            *position = OnBeam(*position, slot.L);
        }
        double savedPos = 0.0, savedP = 0.0;
        InitializeSpecialCase(code, savedPos, savedP, slot);
        InitialValues initial;
        EXPECT_TRUE(CalcInitialValues(EI, slot, state.SupportType, initial));
        bool symmetric = true;
        const bool mirrored = IsMirroredCase(code, symmetric);
        const auto at = [&](double x, double mirror) {
            PointResult p, image;
            EXPECT_TRUE(CalcPosX(initial, slot, x, stiffness, p));
            if (mirrored) {
                EXPECT_TRUE(CalcPosX(initial, slot, mirror, stiffness, image));
                CombineMirror(p, image, symmetric);
            }
            return p;
        };
        for (int i = 0; i < kScanPoints; ++i) {
            const PointResult p =
                at(ScanPosition(slot.L, i), ScanPosition(slot.L, kScanIntervals - i));
            sum.w[i] += p.deflection;
            sum.t[i] += p.slope;
            sum.s[i] += p.stress;
        }
        const PointResult y = at(slot.X, slot.L - slot.X);
        sum.atY.deflection += y.deflection;
        sum.atY.slope += y.slope;
        sum.atY.stress += y.stress;
    }
    return sum;
}

double LargestMagnitude(const std::vector<double>& line) {
    double largest = 0.0;
    for (const double v : line) {
        largest = std::max(largest, std::fabs(v));
    }
    return largest;
}

// Every value within 1e-12 of the line's largest magnitude, the scale at which both forms round.
// A line below `floor` is rounding noise around zero (a force on a support, a moment at a clamp):
// both forms must then stay within 1e-12 of the floor.
void ExpectLinesAgree(const std::vector<double>& actual, const std::vector<double>& expected,
                      double floor, const char* name) {
    const double tolerance = 1e-12 * std::max(LargestMagnitude(expected), floor);
    for (int i = 0; i < kScanPoints; ++i) {
        ASSERT_NEAR(actual[i], expected[i], tolerance) << name << " at " << i;
    }
}

struct Row {
    Support support;
    double L;
    double Y;
    std::vector<TypedLoad> loads;
};

// Every load case of the catalogue on its own support, with loads at scan points (L = 2: a
// position of a whole millimetre is a scan point) and between them (L = 2.7), Y on a load, and
// three-load beams mixing kinds and special cases.
std::vector<Row> CaseTable() {
    std::vector<Row> rows;
    for (const LoadCaseInfo& info : LoadCatalogue()) {
        for (const double L : {2.0, 2.7}) {
            const TypedLoad load{info.code, 0.5, info.usesA2 ? 0.75 : 0.0, 1000.0, -400.0};
            rows.push_back({info.support, L, 0.5, {load}});
            rows.push_back(
                {info.support, L, L, {{info.code, 0.0, info.usesA2 ? L : 0.0, -250.0, 125.0}}});
        }
    }
    rows.push_back(
        {Support::SimpleSimple,
         3.0,
         1.2,
         {{901, 1.1, 0, 12000.0}, {910, 0.4, 1.8, 2500.0, -800.0}, {904, 2.2, 0, -1500.0}}});
    rows.push_back({Support::SimpleSimple,
                    2.0,
                    0.0,
                    {{902, 0.3, 0, 500.0}, {906, 0, 0, 120.0}, {909, 0.5, 0.25, 800.0}}});
    rows.push_back({Support::SimpleSimple,
                    2.0,
                    1.0,
                    {{905, 0, 0, 100.0}, {903, 0, 0, -60.0}, {901, 1.0, 0, 300.0}}});
    rows.push_back({Support::CantSimple,
                    2.7,
                    0.9,
                    {{802, 0.6, 0, 700.0}, {808, 0.9, 1.8, -300.0, 900.0}, {803, 0, 0, 50.0}}});
    rows.push_back({Support::CantFree,
                    2.0,
                    1.5,
                    {{702, 1.5, 0, 100.0}, {704, 1.5, 0, -40.0}, {707, 1.5, 0.5, 60.0}}});
    rows.push_back({Support::CantCant,
                    2.7,
                    2.7,
                    {{601, 2.7, 0, 100.0}, {602, 0.0, 0, -40.0}, {606, 0.0, 2.7, 60.0, -10.0}}});
    return rows;
}

BeamState MakeRowBeam(const Row& row, double EI) {
    const auto load = [&](std::size_t s) {
        return s < row.loads.size() ? row.loads[s] : TypedLoad{};
    };
    return MakeBeam(row.support, row.L, row.Y, {load(0), load(1), load(2)}, EI, 1.0, 1e-5);
}

TEST(BeamPolynomial, LinesEqualTheSlotBySlotClosedForms) {
    for (const Row& row : CaseTable()) {
        const BeamState state = MakeRowBeam(row, 10000.0);
        SCOPED_TRACE(std::string(SupportTypeName(row.support)) + " L=" + std::to_string(row.L) +
                     " first code " + std::to_string(row.loads[0].code));
        ScanResults results;
        ASSERT_TRUE(DoCalculations(state, results).ok);
        const SlotBySlot expected = EvaluateSlotBySlot(state);
        // A thousandth of what a load of 1 kN, or 1 kN.m, or 1 kN/m over the beam would give.
        const double EI = 10000.0, Zx = 1e-5, L = std::max(row.L, 1.0);
        const double wFloor = 1e-3 * 1000.0 * L * L * L * L / EI;
        const double tFloor = wFloor / L;
        const double sFloor = 1e-3 * 1000.0 * L * L / Zx;
        ExpectLinesAgree(results.dblDeflectionLine, expected.w, wFloor, "deflection");
        ExpectLinesAgree(results.dblSlopeLine, expected.t, tFloor, "slope");
        ExpectLinesAgree(results.dblStressLine, expected.s, sFloor, "stress");
        EXPECT_NEAR(results.dblDeflectionY, expected.atY.deflection,
                    1e-12 * std::max(LargestMagnitude(expected.w), wFloor));
        EXPECT_NEAR(results.dblSlopeY, expected.atY.slope,
                    1e-12 * std::max(LargestMagnitude(expected.t), tFloor));
        EXPECT_NEAR(results.dblStressY, std::fabs(expected.atY.stress),
                    1e-12 * std::max(LargestMagnitude(expected.s), sFloor));
    }
}

// A segment's polynomials are one beam: slope = -w', M = -EI w'', V = M'. The mirror images
// read their polynomials backwards, so a wrong sign there breaks these first.
TEST(BeamPolynomial, SegmentsObeyTheDifferentialRelations) {
    const double EI = 10000.0;
    for (const Row& row : CaseTable()) {
        const BeamState state = MakeRowBeam(row, EI);
        ScanResults results;
        ASSERT_TRUE(DoCalculations(state, results).ok);
        const BeamPolynomial& beam = results.beam;
        for (int k = 0; k + 1 < beam.pointCount(); ++k) {
            SCOPED_TRACE("code " + std::to_string(row.loads[0].code) + " segment " +
                         std::to_string(k));
            const BeamSegment& c = beam.segment(k);
            const auto near = [](double a, double b, double scale) {
                EXPECT_NEAR(a, b, 1e-12 * scale + 1e-300);
            };
            double scale = 0.0;
            for (const double v : c.theta)
                scale = std::max(scale, std::fabs(v));
            for (std::size_t j = 0; j < c.theta.size(); ++j) {
                near(c.theta[j], -static_cast<double>(j + 1) * c.w[j + 1], scale);
            }
            scale = 0.0;
            for (const double v : c.M)
                scale = std::max(scale, std::fabs(v));
            for (std::size_t j = 0; j < c.M.size(); ++j) {
                near(c.M[j], -EI * static_cast<double>((j + 1) * (j + 2)) * c.w[j + 2], scale);
            }
            for (std::size_t j = 0; j < c.V.size(); ++j) {
                near(c.V[j], static_cast<double>(j + 1) * c.M[j + 1], scale);
            }
        }
    }
}

// At a load's own position the load counts as passed; just before it, not yet. The values at a
// point are the closed forms there, the segments' ends meet them from the left.
TEST(BeamPolynomial, ALoadCountsAsPassedAtItsOwnPosition) {
    struct Case {
        std::int16_t code;
        double a1;
        double jumpV;  // shear at the position minus just before it
        double jumpM;  // moment likewise
    };
    const Case cases[] = {
        {901, 0.8, -1000.0, 0.0},  // a downward force lowers the shear by itself
        {904, 0.8, 0.0, -1000.0},  // a counter-clockwise moment lowers the bending moment
        {903, 2.0, 0.0, -1000.0},  // at the end: M(L) = 0 with the moment passed
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        const BeamState state =
            MakeBeam(Support::SimpleSimple, 2.0, c.a1, {{c.code, c.a1, 0, 1000.0}});
        ScanResults results;
        ASSERT_TRUE(DoCalculations(state, results).ok);
        const BeamValues at = results.beam.At(c.a1);
        const BeamValues before = results.beam.At(std::nextafter(c.a1, 0.0));
        EXPECT_NEAR(at.V - before.V, c.jumpV, 1e-9);
        EXPECT_NEAR(at.M - before.M, c.jumpM, 1e-9);
        SlotSolution solution;
        ASSERT_TRUE(SolveSlot(c.code, state.slot[0], 10000.0, Support::SimpleSimple, solution));
        const BeamValues closed = SlotValuesAt(solution, 10000.0, c.a1);
        EXPECT_EQ(at.w, closed.w);
        EXPECT_EQ(at.theta, closed.theta);
        EXPECT_EQ(at.M, closed.M);
        EXPECT_EQ(at.V, closed.V);
    }
    // The end moment of 903 leaves the beam's end unbent.
    ScanResults results;
    ASSERT_TRUE(
        DoCalculations(MakeBeam(Support::SimpleSimple, 2.0, 2.0, {{903, 0, 0, 1000.0}}), results)
            .ok);
    EXPECT_EQ(results.dblStressLine[kScanIntervals], 0.0);
}

// The mirrored cases keep the end rules of their image: 905's end moments bend the span
// uniformly and leave both end points unbent, 906's turn the shear the same at both ends.
TEST(BeamPolynomial, MirroredCasesKeepTheirEndRules) {
    ScanResults uniform;
    ASSERT_TRUE(
        DoCalculations(MakeBeam(Support::SimpleSimple, 2.7, 1.0, {{905, 0, 0, 100.0}}), uniform)
            .ok);
    const BeamPolynomial& beam = uniform.beam;
    ASSERT_EQ(beam.pointCount(), 2);
    EXPECT_NEAR(beam.atPoint(0).M, 0.0, 1e-12);
    EXPECT_NEAR(beam.atPoint(1).M, 0.0, 1e-12);
    EXPECT_NEAR(beam.segment(0).M[0], 100.0, 1e-12);
    EXPECT_NEAR(beam.segment(0).M[1], 0.0, 1e-12);
    EXPECT_NEAR(beam.segment(0).V[0], 0.0, 1e-12);

    ScanResults antisymmetric;
    ASSERT_TRUE(DoCalculations(MakeBeam(Support::SimpleSimple, 2.0, 1.0, {{906, 0, 0, 100.0}}),
                               antisymmetric)
                    .ok);
    // M runs from -100 to 100 across the span: V = 200 / L everywhere inside.
    EXPECT_NEAR(antisymmetric.beam.segment(0).V[0], 100.0, 1e-12);
    EXPECT_NEAR(antisymmetric.beam.At(0.5).M, -50.0, 1e-12);
}

TEST(BeamPolynomial, RefusesWhatCannotBeBuilt) {
    BeamPolynomial beam;
    SlotSolution solution;
    EXPECT_FALSE(beam.Build({&solution, 1}, 0.0, 1.0));
    EXPECT_FALSE(beam.Build({&solution, 1}, 1.0, 0.0));
    EXPECT_EQ(beam.pointCount(), 0);
}

}  // namespace
}  // namespace karvela
