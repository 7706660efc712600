#include "design/design_check.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "analysis/beam_fixture.h"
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

}  // namespace
}  // namespace karvela
