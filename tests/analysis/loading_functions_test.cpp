/*
 * Tests the loading functions, which give one slot's deflection Fw, slope Ft, moment Fm and shear
 * Fv at a position x, and CalcInitialValues, which solves a support type's rotation, shear and
 * moment at x = 0. The helper At chains the two: first the initial values, then CalcPosX at x,
 * which needs them. Results are compared with closed-form handbook values on a 1 m beam and with
 * numerical derivatives of Fw and Fm, and inputs that cannot be evaluated must be refused.
 */
#include "analysis/loading_functions.h"

#include <gtest/gtest.h>

#include "analysis/point_evaluation.h"
#include "support/near_equal.h"

namespace karvela {
namespace {

constexpr double kEI = 10000.0;  // N.m^2
// Relative tolerance for the handbook comparisons.
constexpr double kTolerance = 1e-5;

// Every helper slot has L = 1 m and zero loads until a field is set.
LoadSlot Slot() {
    LoadSlot slot;
    slot.L = 1.0;
    return slot;
}

LoadSlot PointForce(double P, double at) {
    LoadSlot slot = Slot();
    slot.P = P;
    slot.PosP = at;
    slot.PosM = slot.PosQ1 = slot.PosQ2 = at;
    return slot;
}

LoadSlot Distributed(double q1, double q2, double from, double to) {
    LoadSlot slot = Slot();
    slot.Q1 = q1;
    slot.Q2 = q2;
    slot.PosQ1 = from;
    slot.PosQ2 = to;
    return slot;
}

// EXPECT rather than ASSERT, so a failed step still returns a result. The last entry of {kEI, 1.0,
// 1.0} is the one that, set to 0 in the point-evaluation tests, gives no stress.
PointResult At(const LoadSlot& slot, Support support, double x) {
    InitialValues initial;
    EXPECT_TRUE(CalcInitialValues(kEI, slot, support, initial));
    PointResult result;
    EXPECT_TRUE(CalcPosX(initial, slot, x, {kEI, 1.0, 1.0}, result));
    return result;
}

// Handbook cases on a beam of L = 1 m and EI = 10000 N.m^2.
struct HandbookCase {
    const char* name;
    Support support;
    LoadSlot slot;
    // Held in the order Rotation0, Shear0, Moment0, as the loop compares them.
    InitialValues initial;
    double x;
    // Positive for a positive load, so deflection is counted in the load's direction.
    double deflection;  // at x
};

TEST(LoadingFunctions, HandbookCasesGiveTheirInitialValuesAndDeflections) {
    // Worked values: a 1000 N tip force gives 1000 / 30000 = 0.0333 m at the tip and a clamp
    // moment of -P L = -1000. At mid-span of the fixed beam, Shear0 = P / 2 = 500 and Moment0 = -P
    // L / 8 = -125. The uniform load on the simple beam gives Shear0 = q L / 2 = 500. The triangle
    // from 1000 N/m down to 0 carries 500 N, and its clamp moment q L^2 / 6 is held as -1000 / 6.
    const HandbookCase cases[] = {
        {"cantilever, P L^3 / 3EI",
         Support::CantFree,
         PointForce(1000.0, 1.0),
         {0.0, 1000.0, -1000.0},
         1.0,
         1000.0 / (3.0 * kEI)},
        {"fixed-fixed, P L^3 / 192EI",
         Support::CantCant,
         PointForce(1000.0, 0.5),
         {0.0, 500.0, -125.0},
         0.5,
         1000.0 / (192.0 * kEI)},
        {"simple, 5 q L^4 / 384EI",
         Support::SimpleSimple,
         Distributed(1000.0, 1000.0, 0.0, 1.0),
         {-1000.0 / (24.0 * kEI), 500.0, 0.0},
         0.5,
         5.0 * 1000.0 / (384.0 * kEI)},
        {"cantilever triangle, q L^4 / 30EI",
         Support::CantFree,
         Distributed(1000.0, 0.0, 0.0, 1.0),
         {0.0, 500.0, -1000.0 / 6.0},
         1.0,
         1000.0 / (30.0 * kEI)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        InitialValues initial;
        ASSERT_TRUE(CalcInitialValues(kEI, c.slot, c.support, initial));
        EXPECT_NEAR_REL(initial.Rotation0, c.initial.Rotation0, kTolerance);
        EXPECT_NEAR_REL(initial.Shear0, c.initial.Shear0, kTolerance);
        EXPECT_NEAR_REL(initial.Moment0, c.initial.Moment0, kTolerance);
        EXPECT_NEAR_REL(At(c.slot, c.support, c.x).deflection, c.deflection, kTolerance);
    }
}

TEST(LoadingFunctions, CantileverEndSlopeAndProppedClampMoment) {
    // The tip slope P L^2 / 2EI is 1000 / 20000 = 0.05, negative in the same convention that makes
    // this deflection positive.
    EXPECT_NEAR_REL(At(PointForce(1000.0, 1.0), Support::CantFree, 1.0).slope, -0.05, kTolerance);

    InitialValues propped;
    ASSERT_TRUE(CalcInitialValues(kEI, Distributed(1000.0, 1000.0, 0.0, 1.0), Support::CantSimple,
                                  propped));
    // The propped cantilever's clamp moment q L^2 / 8 = 125 is held as -125, the sign the clamped
    // handbook cases use.
    EXPECT_NEAR_REL(propped.Moment0, -125.0, kTolerance);
}

// The loading functions must obey Ft = -dFw/dx, Fm = -EI d2Fw/dx2 and Fv = dFm/dx: that fixes
// every sign convention at once. A slot with all four load values checks every term.
TEST(LoadingFunctions, ObeyTheDifferentialRelations) {
    LoadSlot slot = Slot();
    slot.P = 700.0;
    slot.PosP = 0.3;
    slot.M = -250.0;
    slot.PosM = 0.45;
    slot.Q1 = 900.0;
    slot.Q2 = -400.0;
    slot.PosQ1 = 0.2;
    slot.PosQ2 = 0.8;
    const double step = 1e-4;
    // None of these points lies within one step of a load position (0.2, 0.3, 0.45 or 0.8), so
    // each central difference stays on one smooth piece of the functions.
    for (double x : {0.1, 0.25, 0.4, 0.5, 0.6, 0.75, 0.9}) {
        SCOPED_TRACE(x);
        LoadingFunctions before, here, after;
        ASSERT_TRUE(CalcLoadingFunctions(kEI, x - step, slot, before));
        ASSERT_TRUE(CalcLoadingFunctions(kEI, x, slot, here));
        ASSERT_TRUE(CalcLoadingFunctions(kEI, x + step, slot, after));
        // Tolerances loosen with the order of the difference: the second difference divides by
        // step squared, 1e-8, and is then multiplied by EI.
        EXPECT_NEAR(here.Ft, -(after.Fw - before.Fw) / (2 * step), 1e-8);
        EXPECT_NEAR(here.Fm, -kEI * (after.Fw - 2 * here.Fw + before.Fw) / (step * step), 1e-2);
        EXPECT_NEAR(here.Fv, (after.Fm - before.Fm) / (2 * step), 1e-3);
    }
}

TEST(LoadingFunctions, StepsCountALoadAsPassedAtItsOwnPosition) {
    LoadingFunctions f;
    ASSERT_TRUE(CalcLoadingFunctions(kEI, 0.5, PointForce(1000.0, 0.5), f));
    // At x equal to the force's position the shear already holds the full -1000, so a step counts
    // as taken at its own point.
    EXPECT_EQ(f.Fv, -1000.0);

    LoadSlot moment = Slot();
    moment.M = 100.0;
    moment.PosM = moment.PosP = moment.PosQ1 = moment.PosQ2 = 1.0;
    // Simple beam with an end moment: M(x) = 100 x / L, and 0 at L itself.
    const PointResult inside = At(moment, Support::SimpleSimple, 0.75);
    const PointResult atEnd = At(moment, Support::SimpleSimple, 1.0);
    // With section modulus 1 the stress reads as the moment itself.
    EXPECT_NEAR(inside.stress, 75.0, 1e-9);
    EXPECT_NEAR(atEnd.stress, 0.0, 1e-9);
}

TEST(LoadingFunctions, ZeroLengthDistributedLoadDoesNothing) {
    LoadingFunctions f;
    // A load that starts and ends at 0.4 adds nothing, even at x = 0.8 past it.
    ASSERT_TRUE(CalcLoadingFunctions(kEI, 0.8, Distributed(1000.0, 500.0, 0.4, 0.4), f));
    EXPECT_EQ(f.Fw, 0.0);
    EXPECT_EQ(f.Ft, 0.0);
    EXPECT_EQ(f.Fv, 0.0);
    EXPECT_EQ(f.Fm, 0.0);
}

TEST(LoadingFunctions, RefuseWhatCannotBeEvaluated) {
    // The result starts non-zero, so any write during a refusal would show.
    LoadingFunctions f{1.0, 2.0, 3.0, 4.0};
    EXPECT_FALSE(CalcLoadingFunctions(0.0, 0.5, Slot(), f));
    EXPECT_FALSE(CalcLoadingFunctions(-kEI, 0.5, Slot(), f));
    EXPECT_FALSE(CalcLoadingFunctions(kEI, -0.001, Slot(), f));
    EXPECT_EQ(f.Fw, 1.0) << "a refused evaluation leaves the result alone";

    InitialValues initial;
    LoadSlot noLength = Slot();
    noLength.L = 0.0;
    // CalcInitialValues refuses a zero length, a zero EI and a beam with no support type.
    EXPECT_FALSE(CalcInitialValues(kEI, noLength, Support::SimpleSimple, initial));
    EXPECT_FALSE(CalcInitialValues(0.0, Slot(), Support::SimpleSimple, initial));
    EXPECT_FALSE(CalcInitialValues(kEI, Slot(), Support::None, initial));
}

}  // namespace
}  // namespace karvela
