#include "analysis/case_state.h"

#include <gtest/gtest.h>

#include "sections/profile_tables.h"

namespace karvela {
namespace {

// A simply supported beam of 6000 mm with a point force, as a user types it in SI.
BeamCase TypedCase() {
    BeamCase input;
    input.support = Support::SimpleSimple;
    input.length = "6000";
    input.position = "1500";
    input.material.youngsModulus = "210";
    input.section.mode = CrossSectionChoice::UserDefined;
    input.section.shape = 1;
    input.section.dims = {"100", "200", "", ""};
    input.section.ixFixed = "1000";
    input.section.eFixed = "100";
    input.section.family = 0;
    input.section.size = 5;
    input.loads[0] = {901, true, {"2000", "0", "5000", "0"}};
    return input;
}

TEST(CaseState, EveryCrossSectionModeGivesItsOwnSection) {
    const ProfileSectionValues profile = *SectionValuesOf(ProfileFamilies()[0].sizes[5]);
    struct Row {
        CrossSectionChoice mode;
        const char* e;
        double Ix, Zx;
    };
    const Row rows[] = {
        {CrossSectionChoice::UserDefined, "100", 0.1 * 0.2 * 0.2 * 0.2 / 12, 0.1 * 0.2 * 0.2 / 6},
        {CrossSectionChoice::StandardProfile, "100", profile.Ix, profile.Zx},
        {CrossSectionChoice::FixedValues, "100", 1000 * 1e-8, 1000 * 1e-8 / 0.1},
        {CrossSectionChoice::FixedValues, "0", 1000 * 1e-8, 0.0},  // no farthest fibre, no Zx
    };
    for (const Row& row : rows) {
        BeamCase input = TypedCase();
        input.section.mode = row.mode;
        input.section.eFixed = row.e;
        const BeamState state = StateOf(input, '.');
        EXPECT_DOUBLE_EQ(state.Ix, row.Ix) << static_cast<int>(row.mode);
        EXPECT_DOUBLE_EQ(state.Zx, row.Zx) << static_cast<int>(row.mode);
    }
}

TEST(CaseState, TypedNumbersReachBaseUnitsInTheCasesUnits) {
    BeamCase input = TypedCase();
    BeamState state = StateOf(input, '.');
    EXPECT_EQ(state.SupportType, Support::SimpleSimple);
    EXPECT_EQ(state.E, 210e9);
    EXPECT_DOUBLE_EQ(state.slot[0].L, 6.0);
    EXPECT_DOUBLE_EQ(state.slot[2].X, 1.5);
    EXPECT_EQ(state.LoadCase1, 901);
    EXPECT_DOUBLE_EQ(state.slot[0].PosP, 2.0);
    EXPECT_EQ(state.slot[0].P, 5000.0);

    input.system = units::UnitSystem::Imperial;
    input.force = units::ForceUnit::Large;
    input.length = "240";
    input.loads[0].boxes = {"60", "0", "2", "0"};
    state = StateOf(input, '.');
    EXPECT_DOUBLE_EQ(state.slot[0].L, 240 * 0.0254);
    EXPECT_DOUBLE_EQ(state.slot[0].PosP, 60 * 0.0254);
    EXPECT_DOUBLE_EQ(state.slot[0].P, 2 * units::kKiloPoundForce);
    EXPECT_DOUBLE_EQ(state.E, 210 * units::kKsi);

    input.baseUnits = true;
    input.length = "6";
    input.material.youngsModulus = "2.1e11";
    state = StateOf(input, '.');
    EXPECT_EQ(state.slot[0].L, 6.0);
    EXPECT_EQ(state.E, 2.1e11);
}

TEST(CaseState, ALoadCaseTheSupportDoesNotOfferLeavesItsSlotEmpty) {
    BeamCase input = TypedCase();
    input.loads[1] = {701, true, {"0", "0", "10", "0"}};  // a cantilever's case
    input.loads[2] = {9999, true, {"0", "0", "10", "0"}};
    const BeamState state = StateOf(input, '.');
    EXPECT_EQ(state.LoadCase1, 901);
    EXPECT_EQ(state.LoadCase2, 0);
    EXPECT_EQ(state.LoadCase3, 0);
}

}  // namespace
}  // namespace karvela
