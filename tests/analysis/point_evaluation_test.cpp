/*
 * Tests CalcPosX, which combines a slot's initial values with its loading at one x, and the two
 * special-case hooks. InitializeSpecialCase rewrites a slot before the solution and records what
 * it changed in two saved values. CalcSpecialCase then restores the slot, or edits the deflection,
 * slope and stress vectors. The hooks are called in that order and share the saved values.
 */
#include "analysis/point_evaluation.h"

#include <gtest/gtest.h>

#include <vector>

namespace karvela {
namespace {

TEST(CalcPosX, WithoutSectionModulusGivesNoStressButStillBends) {
    LoadSlot slot;
    slot.L = 1.0;
    slot.P = 1000.0;
    slot.PosP = slot.PosM = slot.PosQ1 = slot.PosQ2 = 1.0;
    InitialValues initial;
    ASSERT_TRUE(CalcInitialValues(10000.0, slot, Support::CantFree, initial));
    PointResult result;
    // The third entry of the parameter set is 0 here: the stress comes out 0, while deflection and
    // slope keep their usual signs.
    ASSERT_TRUE(CalcPosX(initial, slot, 0.5, {10000.0, 1.0, 0.0}, result));
    EXPECT_EQ(result.stress, 0.0);
    EXPECT_GT(result.deflection, 0.0);
    EXPECT_LT(result.slope, 0.0);
}

TEST(CalcPosX, RefusesANegativePosition) {
    PointResult result{1.0, 2.0, 3.0};
    // A negative x and a zero EI are both refused, and the result keeps its old values.
    EXPECT_FALSE(CalcPosX({}, LoadSlot{}, -0.1, {10000.0, 1.0, 1.0}, result));
    EXPECT_FALSE(CalcPosX({}, LoadSlot{}, 0.5, {0.0, 1.0, 1.0}, result));
    EXPECT_EQ(result.deflection, 1.0);
}

TEST(SpecialCase, OverhangForceBecomesAnEndMomentAndComesBack) {
    for (int code : {802, 902}) {
        SCOPED_TRACE(code);
        LoadSlot slot;
        slot.L = 1.0;
        slot.P = 1000.0;
        slot.PosP = slot.PosM = 0.2;
        double savedPos = 0.0, savedP = 0.0;
        InitializeSpecialCase(code, savedPos, savedP, slot);
        EXPECT_EQ(slot.P, 0.0);
        EXPECT_EQ(slot.PosP, 0.0);
        // A 1000 N force on a 0.2 m overhang becomes an end moment of -1000 × 0.2 = -200, placed
        // at PosM = L = 1.
        EXPECT_EQ(slot.M, -200.0);
        EXPECT_EQ(slot.PosM, 1.0);

        std::vector<double> w(5, 0.0), t(5, 0.0), s(5, 0.0);
        // Zero vectors are enough, because for these codes the hook only restores the slot: P and
        // PosP come back from the saved values and the moment is cleared.
        CalcSpecialCase(code, savedPos, savedP, slot, w, t, s);
        EXPECT_EQ(slot.P, 1000.0);
        EXPECT_EQ(slot.PosP, 0.2);
        EXPECT_EQ(slot.M, 0.0);
        EXPECT_EQ(slot.PosM, 0.0);
    }
}

TEST(SpecialCase, OtherCodesAreLeftAlone) {
    LoadSlot slot;
    slot.P = 1000.0;
    slot.PosP = 0.2;
    double savedPos = -1.0, savedP = -1.0;
    InitializeSpecialCase(901, savedPos, savedP, slot);
    // Code 901 leaves the saved values at their -1 markers, and CalcSpecialCase then leaves the
    // vectors and the slot as they were.
    EXPECT_EQ(savedPos, -1.0);
    std::vector<double> w{1, 2, 3}, t{4, 5, 6}, s{7, 8, 9};
    CalcSpecialCase(901, savedPos, savedP, slot, w, t, s);
    EXPECT_EQ(w, (std::vector<double>{1, 2, 3}));
    EXPECT_EQ(slot.P, 1000.0);
}

// Mirror images about mid-span: every term reads an unmirrored value, the middle point included.
TEST(SpecialCase, MirrorAddsTheImageWithTheRightSigns) {
    struct Row {
        int code;
        std::vector<double> deflection, slope, stress;
    };
    const Row rows[] = {
        {905,
         {1 + 5, 2 + 4, 3 + 3, 4 + 2, 5 + 1},
         {10 - 50, 20 - 40, 0, 40 - 20, 50 - 10},
         {100 + 500, 200 + 400, 600, 400 + 200, 500 + 100}},
        {906,
         {1 - 5, 2 - 4, 0, 4 - 2, 5 - 1},
         {10 + 50, 20 + 40, 60, 40 + 20, 50 + 10},
         {100 - 500, 200 - 400, 0, 400 - 200, 500 - 100}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.code);
        // With five points, index i pairs with 4 - i. For 905, deflection and stress add the image
        // and slope subtracts it, so the middle slope is 30 - 30 = 0. For 906 the signs swap, and
        // the middle deflection and stress become 0.
        std::vector<double> w{1, 2, 3, 4, 5}, t{10, 20, 30, 40, 50}, s{100, 200, 300, 400, 500};
        LoadSlot slot;
        CalcSpecialCase(row.code, 0.0, 0.0, slot, w, t, s);
        EXPECT_EQ(w, row.deflection);
        EXPECT_EQ(t, row.slope);
        EXPECT_EQ(s, row.stress);
    }
}

}  // namespace
}  // namespace karvela
