#include "design/design_check.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "analysis/beam_fixture.h"
#include "analysis/reactions.h"
#include "support/near_equal.h"

namespace karvela {
namespace {

using testing::MakeBeam;

constexpr double kSteelE = 210e9;  // Pa
constexpr double kS235 = 235e6;    // Pa
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// A handbook case: a simply supported IPE 270 A (Ix 4917 cm4, Zx 368.3 cm3) of 6 m under a
// uniform 10 kN/m, S235, limit L/300.
//   M = q L^2 / 8 = 10000 x 36 / 8 = 45 kN.m; sigma = M / Zx = 45e3 / 368.3e-6 = 122.18 MPa,
//   utilisation 122.18 / 235 = 0.5199.
//   w = 5 q L^4 / (384 E I) = 5 x 10000 x 1296 / (384 x 210e9 x 4917e-8) = 16.343 mm,
//   L / w = 367.14, utilisation 300 / 367.14 = 0.8171: passes, below the 90 % band.
TEST(DesignCheck, SimpleBeamUnderUniformLoadMatchesTheHandValues) {
    const BeamState state = MakeBeam(Support::SimpleSimple, 6.0, 3.0, {{907, 0, 0, 10000.0}},
                                     kSteelE, 4917e-8, 368.3e-6);
    ScanResults results;
    ASSERT_TRUE(DoCalculations(state, results).ok);
    const DesignCheck check = CheckDesign(state.SupportType, 6.0, results, {300.0, kS235});

    const double sigma = 10000.0 * 36.0 / 8.0 / 368.3e-6;
    const double w = 5.0 * 10000.0 * 1296.0 / (384.0 * kSteelE * 4917e-8);
    ASSERT_TRUE(check.stressUtilisation && check.deflectionUtilisation);
    EXPECT_NEAR_REL(*check.stressUtilisation, sigma / kS235, 1e-9);
    EXPECT_NEAR(*check.stressUtilisation, 0.5199, 5e-5);
    EXPECT_NEAR_REL(check.deflectionRatio, 6.0 / w, 1e-9);
    EXPECT_NEAR(check.deflectionRatio, 367.1, 0.05);
    EXPECT_EQ(check.limitRatio, 300.0);
    EXPECT_NEAR(*check.deflectionUtilisation, 0.8171, 5e-5);
    EXPECT_TRUE(check.passes());
    EXPECT_EQ(DeflectionRatioText(check.deflectionRatio), "L/367");
    EXPECT_EQ(UtilisationText(*check.deflectionUtilisation), "82 %");
    EXPECT_EQ(LimitText(check, 300.0), "L/300");
}

// A cantilever is held to 2L/n. A 2 m cantilever with EI = 10000 N.m2 and 45 N at its end
// deflects P L^3 / (3 EI) = 45 x 8 / 30000 = 12 mm = L/166.7. Against L/250 (8 mm) it would
// fail; against 2L/250 (16 mm) it uses 12 / 16 = 75 %. The same deflection on a simple beam is
// held to L/n.
TEST(DesignCheck, CantileverIsHeldToTwiceTheSpanOverN) {
    struct Row {
        Support support;
        std::int16_t code;
        double n;
        double limitRatio;
        const char* limitText;
        bool passes;
    };
    // The simple beam's central force is chosen for the same 12 mm: P L^3 / (48 EI) = 0.012.
    const Row rows[] = {
        {Support::CantFree, 701, 250.0, 125.0, "2L/250", true},
        {Support::CantFree, 701, 500.0, 250.0, "2L/500", false},
        {Support::SimpleSimple, 901, 250.0, 250.0, "L/250", false},
        {Support::SimpleSimple, 901, 125.0, 125.0, "L/125", true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.limitText);
        const double force = row.support == Support::CantFree ? 45.0 : 0.012 * 48.0 * 10000.0 / 8.0;
        const BeamState state = MakeBeam(row.support, 2.0, 1.0, {{row.code, 1.0, 0, force}});
        ScanResults results;
        ASSERT_TRUE(DoCalculations(state, results).ok);
        ASSERT_NEAR(std::fabs(results.dblDeflectionMax), 0.012, 1e-12);
        const DesignCheck check = CheckDesign(state.SupportType, 2.0, results, {row.n, 0.0});
        EXPECT_EQ(check.limitRatio, row.limitRatio);
        EXPECT_NEAR_REL(check.deflectionRatio, 2.0 / 0.012, 1e-9);
        ASSERT_TRUE(check.deflectionUtilisation);
        EXPECT_NEAR_REL(*check.deflectionUtilisation, row.limitRatio * 0.012 / 2.0, 1e-9);
        EXPECT_EQ(check.passes(), row.passes);
        EXPECT_EQ(LimitText(check, row.n), row.limitText);
        EXPECT_FALSE(check.stressUtilisation) << "no maximum stress, no stress check";
    }
}

TEST(DesignCheck, LimitsThatAreNotPositiveNumbersAreNotChecked) {
    const BeamState state = MakeBeam(Support::SimpleSimple, 2.0, 1.0, {{901, 1.0, 0, 1000.0}});
    ScanResults results;
    ASSERT_TRUE(DoCalculations(state, results).ok);
    for (const double limit : {0.0, -300.0, kNaN, std::numeric_limits<double>::infinity()}) {
        const DesignCheck check = CheckDesign(state.SupportType, 2.0, results, {limit, limit});
        EXPECT_FALSE(check.stressUtilisation) << limit;
        EXPECT_FALSE(check.deflectionUtilisation) << limit;
        EXPECT_TRUE(check.passes()) << "nothing checked, nothing failed";
    }
}

// An allowable stress of 1e-310 Pa (a subnormal) and L/1e308 on a beam that sags more than its
// span give utilisations beyond every double. They stay numbers (the largest double: the check
// fails either way) so that no window line, report row or answer shows an infinity or nothing.
TEST(DesignCheck, UtilisationsBeyondTheDoublesStayFiniteAndFail) {
    struct Row {
        const char* name;
        double E;
        DesignLimits limits;
    };
    const Row rows[] = {
        {"sigma_allow 1e-310 Pa", kSteelE, {0.0, 1e-310}},
        {"L/1e308, w = 16.3 m on 6 m", kSteelE / 1000.0, {1e308, 0.0}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const BeamState state = MakeBeam(Support::SimpleSimple, 6.0, 3.0, {{907, 0, 0, 10000.0}},
                                         row.E, 4917e-8, 368.3e-6);
        ScanResults results;
        ASSERT_TRUE(DoCalculations(state, results).ok);
        const DesignCheck check = CheckDesign(state.SupportType, 6.0, results, row.limits);
        const std::optional<double> u =
            row.limits.sigmaAllow > 0.0 ? check.stressUtilisation : check.deflectionUtilisation;
        ASSERT_TRUE(u);
        EXPECT_TRUE(std::isfinite(*u)) << *u;
        EXPECT_GT(*u, 1e300);
        EXPECT_FALSE(check.passes());
        EXPECT_EQ(BandOf(*u), CheckBand::Over);
        EXPECT_EQ(check.governingUtilisation(), u);
    }
}

// The governing utilisation is the larger of the checks that ran; none ran, none governs.
TEST(DesignCheck, GoverningUtilisationIsTheLargerOfTheChecksThatRan) {
    DesignCheck check;
    EXPECT_FALSE(check.governingUtilisation());
    check.stressUtilisation = 0.4;
    EXPECT_EQ(check.governingUtilisation(), 0.4);
    check.deflectionUtilisation = 0.9;
    EXPECT_EQ(check.governingUtilisation(), 0.9);
    check.stressUtilisation = 1.2;
    EXPECT_EQ(check.governingUtilisation(), 1.2);
}

TEST(DesignCheck, UtilisationExactlyOnTheLimitPasses) {
    DesignCheck check;
    check.stressUtilisation = 1.0;
    check.deflectionUtilisation = 1.0;
    EXPECT_TRUE(check.passes());
    check.deflectionUtilisation = std::nextafter(1.0, 2.0);
    EXPECT_FALSE(check.passes());
    check.deflectionUtilisation = 0.2;
    check.stressUtilisation = kNaN;
    EXPECT_FALSE(check.passes()) << "an unknown stress is no pass";
}

TEST(DesignCheck, BandsAreNinetyAndHundredPercent) {
    struct Row {
        double utilisation;
        CheckBand band;
        const char* text;
    };
    const Row rows[] = {
        {0.0, CheckBand::Comfortable, "0 %"},  {0.5234, CheckBand::Comfortable, "53 %"},
        {0.9, CheckBand::Comfortable, "90 %"}, {0.9000001, CheckBand::Close, "91 %"},
        {0.996, CheckBand::Close, "100 %"},    {1.0, CheckBand::Close, "100 %"},
        {1.004, CheckBand::Over, "101 %"},     {3.5, CheckBand::Over, "350 %"},
        {kNaN, CheckBand::Over, "- %"},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(BandOf(row.utilisation), row.band) << row.utilisation;
        EXPECT_EQ(UtilisationText(row.utilisation), row.text) << row.utilisation;
    }
}

TEST(DesignCheck, RatioTextRoundsDownToTheSafeSide) {
    struct Row {
        double ratio;
        const char* text;
    };
    const Row rows[] = {
        {423.99, "L/423"}, {300.0, "L/300"},
        {0.5, "L/0"},      {std::numeric_limits<double>::infinity(), "L/-"},
        {kNaN, "L/0"},     {1e300, "L/1000000000"},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(DeflectionRatioText(row.ratio), row.text) << row.ratio;
    }
}

// Simple beam, concentrated load at any point: M_max = P a b / L under the load (AISC Manual,
// Table 3-23, case 8). L = 6 m, P = 60 kN at a = 2.0013 m, IPE 270 A (Zx 368.3 cm3):
// M = 60000 x 2.0013 x 3.9987 / 6 = 80025.98 N.m, sigma = 217.285 MPa. The load lies between two
// scan points (2.001 m and 2.004 m), where the moment is 0.015 % lower. Against 217.263 MPa the
// beam is over by 0.01 %: the check must say so, not take the scan points' 99.995 %.
TEST(DesignCheck, TheExtremeBetweenScanPointsDecides) {
    const BeamState state = MakeBeam(Support::SimpleSimple, 6.0, 3.0, {{901, 2.0013, 0, 60000.0}},
                                     kSteelE, 4917e-8, 368.3e-6);
    ScanResults results;
    ASSERT_TRUE(DoCalculations(state, results).ok);
    const double sigma = 60000.0 * 2.0013 * 3.9987 / 6.0 / 368.3e-6;
    const DesignCheck check = CheckDesign(state.SupportType, 6.0, results, {0.0, 217.263e6});
    ASSERT_TRUE(check.stressUtilisation.has_value());
    EXPECT_NEAR_REL(*check.stressUtilisation, sigma / 217.263e6, 1e-12);
    EXPECT_GT(*check.stressUtilisation, 1.0);
    EXPECT_FALSE(check.passes());
    // The deflection too is the beam's largest, not the scan points': P b (L^2 - b^2)^1.5 /
    // (9 sqrt(3) L EI) at x = L - sqrt((L^2 - b^2) / 3) from the far support (same table).
    const double b = 2.0013;
    const double w = 60000.0 * b * std::pow(36.0 - b * b, 1.5) /
                     (9.0 * std::sqrt(3.0) * 6.0 * kSteelE * 4917e-8);
    EXPECT_NEAR_REL(check.deflectionRatio, 6.0 / w, 1e-12);
}

// An overhang's tip is checked as a cantilever against 2a/n (a cantilever's span for deflection
// limits is twice its length: the usual practice, e.g. the national annexes to EN 1990 A1.4).
// IPE 270 A (EI = 210e9 x 4917e-8), L = 6 m, overhangs a = 2 m, P = 10 kN at their tips.
// The tip moves with the support's rotation, theta a, and bends as a cantilever, P a^3 / 3EI
// (AISC Manual, Table 3-23, cantilever with a load at the free end):
//   902, simple span under the equal end couples P a: theta = P a L / 2EI, so
//        w_tip = P a^2 (3L + 2a) / 6EI = 14.20 mm; 2a/300 = 13.33 mm: over by 6.5 %.
//   802, propped span with the couple P a at the prop: theta = P a L / 4EI, so
//        w_tip = P a^2 (3L + 4a) / 12EI = 8.39 mm; 2a/500 = 8 mm: over by 4.9 %.
// The span itself bends up by far less than L/n; before, only the span was checked.
// With the self-weight q the overhangs add q a^2 / 2 to the couple and q a^4 / 8EI to the tip,
// and the span's own q lifts it by q L^3 a / 24EI (902).
TEST(DesignCheck, OverhangTipsAreCheckedAsCantilevers) {
    const double EI = kSteelE * 4917e-8, L = 6.0, a = 2.0, P = 10000.0, q = 300.0;
    struct Row {
        const char* source;
        Support support;
        std::int16_t code;
        double n;
        double selfWeight;
        double tip;
    };
    const double couple = P * a + q * a * a / 2.0;
    const Row rows[] = {
        {"902", Support::SimpleSimple, 902, 300.0, 0.0,
         P * a * a * (3.0 * L + 2.0 * a) / (6.0 * EI)},
        {"802", Support::CantSimple, 802, 500.0, 0.0,
         P * a * a * (3.0 * L + 4.0 * a) / (12.0 * EI)},
        {"902 with self-weight", Support::SimpleSimple, 902, 300.0, q,
         couple * L * a / (2.0 * EI) + P * a * a * a / (3.0 * EI) + q * a * a * a * a / (8.0 * EI) -
             q * L * L * L * a / (24.0 * EI)},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.source);
        BeamState state =
            MakeBeam(row.support, L, 3.0, {{row.code, a, 0, P}}, kSteelE, 4917e-8, 368.3e-6);
        state.selfWeight = row.selfWeight;
        ScanResults results;
        ASSERT_TRUE(DoCalculations(state, results).ok);
        EXPECT_NEAR_REL(results.rightTip.deflection, row.tip, 1e-9);
        EXPECT_EQ(results.rightTip.length, a);
        if (row.support == Support::SimpleSimple) {
            EXPECT_NEAR_REL(results.leftTip.deflection, row.tip, 1e-9);
        } else {
            EXPECT_EQ(results.leftTip.length, 0.0);
        }
        const DesignCheck check = CheckDesign(row.support, L, results, {row.n, 0.0});
        EXPECT_TRUE(check.tipGoverns);
        ASSERT_TRUE(check.deflectionUtilisation.has_value());
        EXPECT_NEAR_REL(*check.deflectionUtilisation, row.tip * row.n / (2.0 * a), 1e-9);
        EXPECT_NEAR_REL(check.deflectionRatio, 2.0 * a / row.tip, 1e-9);
        EXPECT_EQ(LimitText(check, row.n), "2a/" + std::to_string(int(row.n)));
        EXPECT_EQ(DeflectionRatioText(check).substr(0, 3), "2a/");
    }
    // 902 with the self-weight: the supports also carry the overhangs' weight q a each.
    BeamState state =
        MakeBeam(Support::SimpleSimple, L, 3.0, {{902, a, 0, P}}, kSteelE, 4917e-8, 368.3e-6);
    state.selfWeight = q;
    ScanResults results;
    ASSERT_TRUE(DoCalculations(state, results).ok);
    SupportReactions reactions;
    ASSERT_TRUE(CalcReactions(state, reactions));
    EXPECT_NEAR_REL(reactions.leftForce, P + q * (L / 2.0 + a), 1e-9);
    EXPECT_NEAR_REL(ReactionsOf(results.beam, state.SupportType).rightForce, P + q * (L / 2.0 + a),
                    1e-9);
    // The span's hogging moment: -(P a + q a^2 / 2) at the supports, plus q L^2 / 8 at mid-span.
    EXPECT_NEAR_REL(results.dblStressMax, couple / 368.3e-6, 1e-3);
}

}  // namespace
}  // namespace karvela
