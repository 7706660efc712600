/*
 * Checks support reactions for every catalogue case on its own support type, plus mixed three-load
 * beams and beams with their own weight. Each beam is built through MakeBeam and solved by
 * CalcReactions. The result is checked against static equilibrium with the real loads from
 * RealLoadsOf, against handbook values in this program's signs, and against superposition over the
 * slots. It must also match the reactions ReactionsOf reads back from the DoCalculations scan. A
 * beam without stiffness must be refused, and the result left unwritten.
 */
#include "analysis/reactions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analysis/beam_fixture.h"
#include "analysis/beam_scan.h"
#include "analysis/load_cases.h"
#include "real_loads.h"
#include "support/near_equal.h"

namespace karvela {
namespace {

using testing::MakeBeam;
using testing::RealLoads;
using testing::RealLoadsOf;
using testing::TypedLoad;

struct Beam {
    Support support;
    double L;
    std::vector<TypedLoad> loads;
    // Weight per metre along the whole beam, set beside the slots rather than in one.
    double selfWeight = 0.0;  // N/m
};

BeamState MakeState(const Beam& beam) {
    // Slots past the listed loads get an empty TypedLoad, and any load past the third is never
    // used.
    const auto load = [&](std::size_t s) {
        return s < beam.loads.size() ? beam.loads[s] : TypedLoad{};
    };
    // Loads fill the slots in the order listed, so the first load always lands in the first slot.
    BeamState state = MakeBeam(beam.support, beam.L, 0.0, {load(0), load(1), load(2)});
    state.selfWeight = beam.selfWeight;
    return state;
}

// Every case of the catalogue alone, at two sets of distances and with a negative second value,
// plus three-load beams of every support type that mix kinds and the special cases.
std::vector<Beam> EveryCase() {
    std::vector<Beam> beams;
    for (const LoadCaseInfo& info : LoadCatalogue()) {
        // Each case is tried at a1 = 0.7, a2 = 1.1 on a 2.7 m beam, ending at 1.8 m inside the
        // span. It is also tried at a1 = 3.1, a2 = 0.9 on a 4 m beam, ending exactly at L. The
        // first set makes F2 negative and the second makes F1 negative.
        beams.push_back({info.support, 2.7, {{info.code, 0.7, 1.1, 1000.0, -400.0}}});
        beams.push_back({info.support, 4.0, {{info.code, 3.1, 0.9, -250.0, 600.0}}});
    }
    // The mixed beams take codes from each support's own block, including the overhang forces 802
    // and 902 and the end moments 905 and 906.
    beams.push_back(
        {Support::SimpleSimple,
         3.0,
         {{901, 1.1, 0, 12000.0}, {910, 0.4, 1.8, 2500.0, -800.0}, {904, 2.2, 0, -1500.0}}});
    beams.push_back({Support::SimpleSimple,
                     2.0,
                     {{902, 0.3, 0, 500.0}, {906, 0, 0, 120.0}, {905, 0, 0, -80.0}}});
    beams.push_back({Support::CantSimple,
                     2.7,
                     {{802, 0.6, 0, 700.0}, {808, 0.9, 1.8, -300.0, 900.0}, {803, 0, 0, 50.0}}});
    beams.push_back({Support::CantFree,
                     2.0,
                     {{701, 0, 0, 100.0}, {704, 1.5, 0, -40.0}, {708, 0.2, 1.5, 60.0, 20.0}}});
    beams.push_back({Support::CantCant,
                     2.7,
                     {{601, 2.7, 0, 100.0}, {602, 0.0, 0, -40.0}, {606, 0.0, 2.7, 60.0, -10.0}}});
    // The beam's own weight beside the slots, on every support type.
    for (const Support support :
         {Support::SimpleSimple, Support::CantFree, Support::CantSimple, Support::CantCant}) {
        // The first case of each block is a point force, here 800 N at 1.2 m beside 300 N/m of own
        // weight.
        const std::int16_t code = LoadCasesOf(support)[0].code;
        beams.push_back({support, 3.0, {{code, 1.2, 0, 800.0}}, 300.0});
    }
    // That makes 32 × 2 + 5 + 4 = 73 beams.
    return beams;
}

// The trace names the support, the length and the codes, so a failing beam can be rebuilt from the
// message.
std::string Describe(const Beam& beam) {
    std::string text(SupportTypeName(beam.support));
    text += " L=" + std::to_string(beam.L) + " codes";
    for (const TypedLoad& load : beam.loads) {
        text += " " + std::to_string(load.code);
    }
    if (beam.selfWeight != 0.0) {
        text += " self-weight";
    }
    return text;
}

// Equilibrium of the whole beam with its real loads (the overhangs' forces where they act): the
// vertical forces, the moments about the left support and about the right end.
TEST(Reactions, BalanceEveryLoadCaseOnEverySupport) {
    for (const Beam& beam : EveryCase()) {
        SCOPED_TRACE(Describe(beam));
        const BeamState state = MakeState(beam);
        ScanResults scan;
        ASSERT_TRUE(DoCalculations(state, scan).ok);
        SupportReactions r;
        ASSERT_TRUE(CalcReactions(state, r));
        const RealLoads loads = RealLoadsOf(state);
        const double L = beam.L;
        // Scale gives the size of a typical moment on the beam, so the tolerances follow the loads
        // rather than a fixed number.
        const double scale = loads.Scale(L);
        ASSERT_GT(scale, 0.0);
        // The force sum is multiplied by L below, so all three checks share the units and the
        // tolerance of a moment.
        const double forces = r.leftForce + r.rightForce - loads.Total();
        const double aboutLeft =
            r.rightForce * L + r.leftMoment + r.rightMoment + loads.MomentAboutLeftEnd();
        // About x = L: a force at x has the arm x - L.
        const double aboutRight = aboutLeft - L * (r.leftForce + r.rightForce - loads.Total());
        EXPECT_NEAR(forces * L, 0.0, 1e-9 * scale);
        EXPECT_NEAR(aboutLeft, 0.0, 1e-9 * scale);
        EXPECT_NEAR(aboutRight, 0.0, 1e-9 * scale);
        // The scan's polynomial keeps its slots: the same reactions without solving again.
        const SupportReactions kept = ReactionsOf(scan.beam, state.SupportType);
        EXPECT_EQ(kept.support, r.support);
        // Force tolerances divide the moment scale by L to turn it back into a force.
        EXPECT_NEAR(kept.leftForce, r.leftForce, 1e-12 * scale / L);
        EXPECT_NEAR(kept.rightForce, r.rightForce, 1e-12 * scale / L);
        EXPECT_NEAR(kept.leftMoment, r.leftMoment, 1e-12 * scale);
        EXPECT_NEAR(kept.rightMoment, r.rightMoment, 1e-12 * scale);
    }
}

TEST(Reactions, OnlyTheSupportsThatExistTakeSomething) {
    for (const Beam& beam : EveryCase()) {
        SCOPED_TRACE(Describe(beam));
        const BeamState state = MakeState(beam);
        SupportReactions r;
        ASSERT_TRUE(CalcReactions(state, r));
        EXPECT_EQ(r.support, beam.support);
        // Only the supports a type lacks are checked for an exact zero; the left force is not
        // tested here.
        if (!HasLeftMoment(beam.support)) {
            EXPECT_EQ(r.leftMoment, 0.0);
        }
        if (!HasRightForce(beam.support)) {
            EXPECT_EQ(r.rightForce, 0.0);
        }
        if (!HasRightMoment(beam.support)) {
            EXPECT_EQ(r.rightMoment, 0.0);
        }
    }
}

// Reactions from the handbooks (magnitudes there; here with this program's signs: a force that
// pushes the beam up and a left clamp's counter-clockwise hold are positive).
struct Handbook {
    const char* source;
    Beam beam;
    double leftForce, rightForce, leftMoment, rightMoment;
};

TEST(Reactions, MatchTheHandbooks) {
    // Round values keep every expected reaction easy to check by hand. The simple beam with P at
    // 0.6 on 2 m, for instance, gives 1000 × 1.4 / 2 = 700 on the left and 300 on the right.
    const double P = 1000.0, q = 1000.0, M = 100.0;
    // In the propped overhang with a = 0.2 and L = 1, the clamp takes -100, the left force is -300
    // and the prop 1300, which together carry the 1000 N. Case 902 loads both overhangs, so the
    // simple beam takes P at each support.
    const Handbook cases[] = {
        {"simple beam, P at a: P b / L and P a / L",
         {Support::SimpleSimple, 2.0, {{901, 0.6, 0, P}}},
         P * 1.4 / 2.0,
         P * 0.6 / 2.0,
         0.0,
         0.0},
        {"simple beam, uniform q: q L / 2 each",
         {Support::SimpleSimple, 2.0, {{907, 0, 0, q}}},
         q,
         q,
         0.0,
         0.0},
        {"propped cantilever, uniform q: 5qL/8, 3qL/8, clamp qL^2/8",
         {Support::CantSimple, 2.0, {{805, 0, 0, q}}},
         5.0 * q * 2.0 / 8.0,
         3.0 * q * 2.0 / 8.0,
         q * 4.0 / 8.0,
         0.0},
        {"fixed-fixed beam, P at a = 0.5, b = 1.5: P b^2 (3a + b) / L^3, P a^2 (a + 3b) / L^3, "
         "P a b^2 / L^2, P a^2 b / L^2",
         {Support::CantCant, 2.0, {{601, 0.5, 0, P}}},
         P * 2.25 * 3.0 / 8.0,
         P * 0.25 * 5.0 / 8.0,
         P * 0.5 * 2.25 / 4.0,
         -P * 0.25 * 1.5 / 4.0},
        {"fixed-fixed beam, uniform q: q L / 2, clamps q L^2 / 12",
         {Support::CantCant, 2.0, {{603, 0, 0, q}}},
         q,
         q,
         q * 4.0 / 12.0,
         -q * 4.0 / 12.0},
        {"cantilever, P at the free end: P and P L",
         {Support::CantFree, 2.0, {{701, 0, 0, P}}},
         P,
         0.0,
         P * 2.0,
         0.0},
        {"cantilever, couple M at the free end: the clamp holds -M",
         {Support::CantFree, 2.0, {{703, 0, 0, M}}},
         0.0,
         0.0,
         -M,
         0.0},
        {"propped cantilever, P on an overhang of 0.2 m: the clamp -P a / 2, the prop P + 3 P a "
         "/ 2L",
         {Support::CantSimple, 1.0, {{802, 0.2, 0, P}}},
         -3.0 * P * 0.2 / 2.0,
         P + 3.0 * P * 0.2 / 2.0,
         -P * 0.2 / 2.0,
         0.0},
        {"simple beam, P on both overhangs: P each",
         {Support::SimpleSimple, 1.0, {{902, 0.2, 0, P}}},
         P,
         P,
         0.0,
         0.0},
        {"simple beam, end couples of opposite sense: none",
         {Support::SimpleSimple, 2.0, {{905, 0, 0, M}}},
         0.0,
         0.0,
         0.0,
         0.0},
        {"simple beam, own weight g: g L / 2 each",
         {Support::SimpleSimple, 2.0, {{901, 1.0, 0, 0.0}}, q},
         q,
         q,
         0.0,
         0.0},
        {"simple beam, end couples of the same sense: 2M / L and -2M / L",
         {Support::SimpleSimple, 2.0, {{906, 0, 0, M}}},
         2.0 * M / 2.0,
         -2.0 * M / 2.0,
         0.0,
         0.0},
    };
    for (const Handbook& c : cases) {
        SCOPED_TRACE(c.source);
        SupportReactions r;
        ASSERT_TRUE(CalcReactions(MakeState(c.beam), r));
        // 2e-9, that is 1e-12 of the largest load times the length in these cases.
        const double tolerance = 1e-12 * 1000.0 * 2.0;
        EXPECT_NEAR(r.leftForce, c.leftForce, tolerance);
        EXPECT_NEAR(r.rightForce, c.rightForce, tolerance);
        EXPECT_NEAR(r.leftMoment, c.leftMoment, tolerance);
        EXPECT_NEAR(r.rightMoment, c.rightMoment, tolerance);
    }
}

// Three slots together react as the sum of each slot on its own.
TEST(Reactions, SuperposeOverTheSlots) {
    // A force, a moment and a linear distributed load of mixed signs on a fixed-fixed beam, so all
    // four reactions take part.
    const Beam together{
        Support::CantCant,
        3.0,
        {{601, 1.2, 0, 900.0}, {602, 2.0, 0, -300.0}, {606, 0.5, 2.0, 400.0, -100.0}}};
    SupportReactions sum;
    ASSERT_TRUE(CalcReactions(MakeState(together), sum));
    SupportReactions expected;
    for (const TypedLoad& load : together.loads) {
        SupportReactions alone;
        // Each load alone goes into slot 0 of a fresh beam, so the comparison also covers a load
        // that changes slots.
        ASSERT_TRUE(CalcReactions(MakeState({together.support, together.L, {load}}), alone));
        expected.leftForce += alone.leftForce;
        expected.rightForce += alone.rightForce;
        expected.leftMoment += alone.leftMoment;
        expected.rightMoment += alone.rightMoment;
    }
    // A relative 1e-12, since any difference can only come from rounding in the sums.
    EXPECT_NEAR_REL(sum.leftForce, expected.leftForce, 1e-12);
    EXPECT_NEAR_REL(sum.rightForce, expected.rightForce, 1e-12);
    EXPECT_NEAR_REL(sum.leftMoment, expected.leftMoment, 1e-12);
    EXPECT_NEAR_REL(sum.rightMoment, expected.rightMoment, 1e-12);
}

TEST(Reactions, RefuseABeamTheSupportsCannotHold) {
    BeamState noStiffness = MakeState({Support::SimpleSimple, 2.0, {{901, 1.0, 0, 1000.0}}});
    // With E = 0 the beam has no stiffness: CalcReactions returns false and leaves the 7 written
    // beforehand.
    noStiffness.E = 0.0;
    SupportReactions r;
    r.leftForce = 7.0;
    EXPECT_FALSE(CalcReactions(noStiffness, r));
    EXPECT_EQ(r.leftForce, 7.0) << "not written";
}

}  // namespace
}  // namespace karvela
