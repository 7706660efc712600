/*
 * Drives a BeamState through the entry functions that typed input reaches: choosing the support
 * type, entering the length, picking a load case with its typed values, and editing a1, a2, F1 or
 * F2 in one slot. An EntryUnits value converts each typed number to metres and newtons, and the
 * slot positions are kept consistent with L and the case. The tests read back the slot fields, the
 * case codes and RecalculationDue.
 */
#include "analysis/load_inputs.h"

#include <gtest/gtest.h>

#include "support/near_equal.h"

namespace karvela {
namespace {

// SI boxes: lengths in mm, forces in N, moments in N.mm, distributed loads in N/mm.
const EntryUnits kSI{units::kMillimetre, {1.0, units::kMillimetre}};

// ChangeSupportType comes first because it empties every slot; E and Ix are set directly so that
// the beam has stiffness before any load is typed.
BeamState Beam(Support support, double lengthMm) {
    BeamState state;
    ChangeSupportType(state, support, {}, kSI);
    state.E = 2.1e11;
    state.Ix = 1e-6;
    EnterLength(state, lengthMm, kSI);
    return state;
}

TEST(LoadInputs, FullLengthLoadIgnoresTypedDistances) {
    BeamState state = Beam(Support::CantCant, 1000.0);
    // Case 603 overrides the typed 100 and 50 mm and spans 0 to L = 1 m, and the typed 2 N/mm
    // becomes 2000 N/m in both Q1 and Q2.
    PickLoadCase(state, 0, 603, {100.0, 50.0, 2.0, 0.0}, kSI);
    const LoadSlot& slot = state.slot[0];
    EXPECT_EQ(slot.PosQ1, 0.0);
    EXPECT_EQ(slot.PosQ2, 1.0);
    EXPECT_EQ(slot.dblA1, 0.0);
    EXPECT_EQ(slot.dblA2, 1.0);
    EXPECT_EQ(slot.Q1, 2000.0);  // 2 N/mm
    EXPECT_EQ(slot.Q2, 2000.0);
}

TEST(LoadInputs, EndLoadSitsAtLAndFollowsIt) {
    BeamState state = Beam(Support::CantFree, 1000.0);
    PickLoadCase(state, 0, 701, {300.0, 0.0, 5.0, 0.0}, kSI);
    EXPECT_EQ(state.slot[0].PosP, 1.0);
    // Typing a new length moves the end force with it: 2500 mm puts PosP at 2.5 m.
    EnterLength(state, 2500.0, kSI);
    EXPECT_EQ(state.slot[0].PosP, 2.5);

    // Slot 1 takes 705 with no typed values. The later length change also reaches slot 2, which
    // holds no case, since its L matches slot 0's.
    PickLoadCase(state, 1, 705, {}, kSI);
    EnterLength(state, 1200.0, kSI);
    EXPECT_EQ(state.slot[1].PosQ2, 1.2);
    EXPECT_EQ(state.slot[0].L, state.slot[2].L);
}

TEST(LoadInputs, TypedDistancesPlaceTheLoad) {
    BeamState state = Beam(Support::SimpleSimple, 1000.0);
    PickLoadCase(state, 2, 909, {200.0, 300.0, 1.0, 0.0}, kSI);
    // a1 = 200 mm and a2 = 300 mm give a start at 0.2 m and an end at 0.2 + 0.3 = 0.5 m. The
    // comparisons are relative because of the millimetre conversion.
    EXPECT_NEAR_REL(state.slot[2].PosQ1, 0.2, 1e-15);
    EXPECT_NEAR_REL(state.slot[2].PosQ2, 0.5, 1e-15);
    EnterA2(state, 2, 100.0, kSI);
    // A new a2 of 100 mm moves only the end, to 0.2 + 0.1 = 0.3 m.
    EXPECT_NEAR_REL(state.slot[2].PosQ2, 0.3, 1e-15);
    EnterA1(state, 2, std::nullopt, kSI);
    EXPECT_NEAR_REL(state.slot[2].PosQ1, 0.2, 1e-15) << "an unreadable a1 keeps the old one";
}

TEST(LoadInputs, LoadValuesArriveInBaseUnits) {
    const EntryUnits kiloNewton{units::kMillimetre, {1000.0, units::kMillimetre}};
    BeamState state = Beam(Support::SimpleSimple, 1000.0);
    // With F1 in kN and lengths in mm, 5 kN.mm is 5000 N times 0.001 m, so M reads 5 N.m.
    PickLoadCase(state, 0, 904, {500.0, 0.0, 5.0, 0.0}, kiloNewton);
    EXPECT_NEAR_REL(state.slot[0].M, 5.0, 1e-15);  // 5 kN.mm

    PickLoadCase(state, 1, 901, {500.0, 0.0, -3.0, 0.0}, kSI);
    EXPECT_EQ(state.slot[1].P, -3.0) << "a negative load reverses its direction";

    const units::LoadUnits poundInch{units::kPoundForce, units::kInch};
    // One pound-force inch is the newton value of a pound-force times 0.0254 m. One kN/mm is 1000
    // N over 0.001 m, which is 1e6 N/m.
    EXPECT_NEAR_REL(LoadValueInBase(LoadType::M, 1.0, poundInch), 4.4482216152605 * 0.0254, 1e-15);
    EXPECT_NEAR_REL(LoadValueInBase(LoadType::q, 1.0, {1000.0, units::kMillimetre}), 1e6, 1e-15);
}

TEST(LoadInputs, F2MeansNothingToAForceAndAnEmptyF1StoresZero) {
    BeamState state = Beam(Support::SimpleSimple, 1000.0);
    PickLoadCase(state, 0, 901, {500.0, 0.0, 7.0, 0.0}, kSI);
    // F2 is dropped for a force: P keeps 7 and Q2 stays 0.
    EnterLoadValue(state, 0, LoadBox::F2, 99.0, kSI);
    EXPECT_EQ(state.slot[0].P, 7.0);
    EXPECT_EQ(state.slot[0].Q2, 0.0);
    // An unreadable a1 keeps the old distance, but an empty F1 writes zero into P.
    EnterLoadValue(state, 0, LoadBox::F1, std::nullopt, kSI);
    EXPECT_EQ(state.slot[0].P, 0.0);
}

TEST(LoadInputs, NewSupportTypeEmptiesEverySlot) {
    BeamState state = Beam(Support::SimpleSimple, 1000.0);
    PickLoadCase(state, 0, 901, {500.0, 0.0, 7.0, 0.0}, kSI);
    PickLoadCase(state, 1, 907, {0.0, 0.0, 1.0, 0.0}, kSI);
    ChangeSupportType(state, Support::CantFree, {}, kSI);
    EXPECT_EQ(state.SupportType, Support::CantFree);
    // The three case codes summing to 0 shows that every slot was emptied, and slot 1's end
    // position goes back to 0 with it.
    EXPECT_EQ(state.LoadCase1 + state.LoadCase2 + state.LoadCase3, 0);
    EXPECT_EQ(state.slot[1].PosQ2, 0.0);
}

TEST(LoadInputs, RecalculationWaitsForLoadAndStiffness) {
    BeamState state = Beam(Support::SimpleSimple, 1000.0);
    // A fresh beam with no case picked is not due. One case in slot 1 alone is enough, and taking
    // Ix to 0 withholds it again.
    EXPECT_FALSE(RecalculationDue(state));
    PickLoadCase(state, 1, 901, {}, kSI);
    EXPECT_TRUE(RecalculationDue(state));
    state.Ix = 0.0;
    EXPECT_FALSE(RecalculationDue(state));
    state.Ix = 1e-6;
    EXPECT_TRUE(RecalculationDue(state));
}

TEST(SetLoadValue, ReadsTheLocaleNumberOrLeavesTheValue) {
    const units::LoadUnits newtonMm{1.0, units::kMillimetre};
    double value = 42.0;
    // With ',' as the separator, 2,5 N/mm reads as 2.5 and converts to 2500 N/m. Both 'abc' and
    // '2.5' fail and leave the value untouched.
    EXPECT_TRUE(SetLoadValue(value, LoadType::q, "2,5", newtonMm, ','));
    EXPECT_NEAR_REL(value, 2500.0, 1e-15);
    EXPECT_FALSE(SetLoadValue(value, LoadType::q, "abc", newtonMm, ','));
    EXPECT_FALSE(SetLoadValue(value, LoadType::q, "2.5", newtonMm, ','));
    EXPECT_NEAR_REL(value, 2500.0, 1e-15);
}

}  // namespace
}  // namespace karvela
