#include "design/size_search.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "analysis/beam_fixture.h"
#include "design/self_weight.h"
#include "support/near_equal.h"
#include "support/scan_failure_print.h"

namespace karvela {
namespace {

using testing::MakeBeam;

constexpr double kSteelE = 210e9;  // Pa
constexpr DesignLimits kS235AtL300{300.0, 235e6};

const ProfileFamily& Family(const char* key) {
    const ProfileFamily* family = FindProfileFamily(key);
    EXPECT_NE(family, nullptr) << key;
    return *family;
}

// A simply supported beam of 6 m under a uniform 10 kN/m, S235 (235 MPa), limit L/300 (20 mm).
// Stress: M = q L^2 / 8 = 45 kN.m needs Zx >= 45e3 / 235e6 = 191.5 cm3.
// Deflection: 5 q L^4 / (384 E Ix) <= 0.020 m needs
//   Ix >= 5 x 10000 x 1296 / (384 x 210e9 x 0.020) = 4.018e-5 m4 = 4018 cm4.
// The deflection governs. By mass: IPE 240 A (26.2 kg/m, 3290 cm4), IPE 220 O (29.4, 3134) and
// IPE 240 (30.7, 3892) are too flexible; IPE 270 A (30.7 kg/m, 4917 cm4, 368.3 cm3) is the
// first that passes: w = 16.34 mm = L/367, sigma = 122.2 MPa. IPE 240 and IPE 270 A weigh the
// same; IPE 270 A, the larger margin, is ranked first and IPE 240 right after it.
BeamState HandbookBeam() {
    return MakeBeam(Support::SimpleSimple, 6.0, 3.0, {{907, 0, 0, 10000.0}}, kSteelE);
}

TEST(SizeSearch, LightestIpeOfTheHandbookCaseIsIpe270A) {
    const SizeSearchResult result =
        FindLightestSize(HandbookBeam(), Family("IPE"), kS235AtL300, false);
    const SizeCandidate* chosen = result.lightestPassing();
    ASSERT_NE(chosen, nullptr);
    EXPECT_EQ(chosen->size->name, "IPE 270 A");
    EXPECT_NEAR(chosen->check.deflectionRatio, 367.1, 0.05);
    EXPECT_NEAR(*chosen->check.stressUtilisation, 122.18 / 235.0, 5e-5);
    ASSERT_GE(result.chosen, 1);
    EXPECT_EQ(result.ranked[result.chosen - 1].size->name, "IPE 220 O");
    ASSERT_LT(result.chosen + 1, static_cast<int>(result.ranked.size()));
    const SizeCandidate& after = result.ranked[result.chosen + 1];
    EXPECT_EQ(after.size->name, "IPE 240");
    EXPECT_TRUE(after.calculated);
    EXPECT_FALSE(after.passes);
    EXPECT_NEAR(after.check.deflectionRatio,
                6.0 / (5.0 * 10000.0 * 1296.0 / (384.0 * kSteelE * 3892e-8)), 1e-6);
    EXPECT_FALSE(result.scanFailure.failed());
}

// Every size is listed once, lightest first; at equal mass the lower governing utilisation first,
// then table order; and nothing ranked before the chosen size passes.
TEST(SizeSearch, RanksEverySizeByMassThenMargin) {
    for (const ProfileFamily& family : ProfileFamilies()) {
        SCOPED_TRACE(std::string(family.key));
        const SizeSearchResult result =
            FindLightestSize(HandbookBeam(), family, kS235AtL300, false);
        ASSERT_EQ(result.ranked.size(), family.sizes.size());
        std::set<int> positions;
        for (std::size_t k = 0; k < result.ranked.size(); ++k) {
            const SizeCandidate& c = result.ranked[k];
            positions.insert(c.position);
            EXPECT_EQ(c.size, &family.sizes[c.position]);
            if (k > 0) {
                const SizeCandidate& p = result.ranked[k - 1];
                ASSERT_TRUE(c.size->M && p.size->M);
                EXPECT_LE(*p.size->M, *c.size->M) << c.size->name;
                if (*p.size->M == *c.size->M) {
                    const auto up = p.check.governingUtilisation();
                    const auto uc = c.check.governingUtilisation();
                    ASSERT_TRUE(p.calculated || !c.calculated) << c.size->name;
                    if (p.calculated && c.calculated) {
                        EXPECT_LE(*up, *uc) << c.size->name;
                    }
                    if (!(p.calculated && c.calculated) || *up == *uc) {
                        EXPECT_LT(p.position, c.position) << c.size->name;
                    }
                }
            }
            if (result.chosen >= 0 && static_cast<int>(k) < result.chosen) {
                EXPECT_FALSE(c.passes) << c.size->name;
            }
        }
        EXPECT_EQ(positions.size(), family.sizes.size());
    }
}

// IPE 220 and IPE 240 A both weigh 26.2 kg/m. Under 6.75 kN/m the 6 m beam needs
// Ix >= 5 q L^4 / (384 E L/300) = 2712 cm4: IPE 220 (2772 cm4) passes at 97.8 %, IPE 240 A
// (3290 cm4) at 82.4 %. Of two sizes of one mass the larger margin is the better choice: the
// lower governing utilisation comes first, though IPE 220 stands first in the table.
TEST(SizeSearch, EqualMassesPreferTheLargerMargin) {
    const BeamState state =
        MakeBeam(Support::SimpleSimple, 6.0, 3.0, {{907, 0, 0, 6750.0}}, kSteelE);
    const SizeSearchResult result = FindLightestSize(state, Family("IPE"), kS235AtL300, false);
    const SizeCandidate* chosen = result.lightestPassing();
    ASSERT_NE(chosen, nullptr);
    EXPECT_EQ(chosen->size->name, "IPE 240 A");
    const double need = 5.0 * 6750.0 * 1296.0 / (384.0 * kSteelE * 0.020);  // m4
    EXPECT_NEAR_REL(*chosen->check.governingUtilisation(), need / 3290e-8, 1e-9);
    ASSERT_LT(result.chosen + 1, static_cast<int>(result.ranked.size()));
    const SizeCandidate& next = result.ranked[result.chosen + 1];
    EXPECT_EQ(next.size->name, "IPE 220");
    EXPECT_TRUE(next.passes);
    EXPECT_NEAR_REL(*next.check.governingUtilisation(), need / 2772e-8, 1e-9);
    EXPECT_LT(next.position, chosen->position);
}

// A 12 m span under 50 kN/m is far beyond every equal-leg angle.
TEST(SizeSearch, FamilyWhereNothingPassesChoosesNothing) {
    const BeamState state =
        MakeBeam(Support::SimpleSimple, 12.0, 6.0, {{907, 0, 0, 50000.0}}, kSteelE);
    const SizeSearchResult result = FindLightestSize(state, Family("EA"), kS235AtL300, true);
    EXPECT_EQ(result.chosen, -1);
    EXPECT_EQ(result.lightestPassing(), nullptr);
    ASSERT_EQ(result.ranked.size(), Family("EA").sizes.size());
    for (const SizeCandidate& c : result.ranked) {
        EXPECT_TRUE(c.calculated) << c.size->name;
        EXPECT_FALSE(c.passes) << c.size->name;
        EXPECT_GT(*c.check.stressUtilisation, 1.0) << c.size->name;
    }
}

// The W shapes have sizes with a published mass and nothing else (from 169.7 kg/m up). Loaded so
// heavily that the lightest passing size is heavier than some of them (12 m under 100 kN/m needs
// Ix >= 5 q L^4 / (384 E L/300) = 321 400 cm4), the search still never takes one.
TEST(SizeSearch, SizesWithoutPublishedValuesAreNeverChosen) {
    const ProfileFamily& family = Family("ASTM");
    const BeamState state =
        MakeBeam(Support::SimpleSimple, 12.0, 6.0, {{907, 0, 0, 100000.0}}, kSteelE);
    for (const bool selfWeight : {false, true}) {
        const SizeSearchResult result = FindLightestSize(state, family, kS235AtL300, selfWeight);
        const SizeCandidate* chosen = result.lightestPassing();
        ASSERT_NE(chosen, nullptr);
        EXPECT_TRUE(chosen->available);
        double lightestUnavailable = 1e300;
        int unavailable = 0;
        for (const SizeCandidate& c : result.ranked) {
            if (!c.available) {
                ++unavailable;
                lightestUnavailable = std::min(lightestUnavailable, *c.size->M);
                EXPECT_FALSE(c.calculated) << c.size->name;
                EXPECT_FALSE(c.passes) << c.size->name;
                EXPECT_FALSE(SectionValuesOf(*c.size)) << c.size->name;
            }
        }
        EXPECT_GT(unavailable, 0);
        EXPECT_GT(*chosen->size->M, lightestUnavailable)
            << "the case must put unavailable sizes in the way";
    }
}

// With the tick, each size carries its own weight: on the simple beam under a uniform load every
// result grows by (q + M g) / q, and a size that only just passed without it can fail with it.
TEST(SizeSearch, SelfWeightOfEachCandidateIsItsOwn) {
    const BeamState state = HandbookBeam();
    const SizeSearchResult without = FindLightestSize(state, Family("IPE"), kS235AtL300, false);
    const SizeSearchResult with = FindLightestSize(state, Family("IPE"), kS235AtL300, true);
    ASSERT_EQ(without.ranked.size(), with.ranked.size());
    for (std::size_t k = 0; k < with.ranked.size(); ++k) {
        const SizeCandidate& a = without.ranked[k];
        const SizeCandidate& b = with.ranked[k];
        ASSERT_EQ(a.size, b.size);
        ASSERT_TRUE(a.calculated && b.calculated) << a.size->name;
        const double factor = (10000.0 + *SelfWeightOf(*a.size)) / 10000.0;
        EXPECT_NEAR_REL(*b.check.deflectionUtilisation / *a.check.deflectionUtilisation, factor,
                        1e-9)
            << a.size->name;
        EXPECT_NEAR_REL(*b.check.stressUtilisation / *a.check.stressUtilisation, factor, 1e-9)
            << a.size->name;
    }
    // IPE 270 A carries 301 N/m more: 16.34 x 1.0301 = 16.83 mm, still within 20 mm.
    EXPECT_EQ(with.lightestPassing()->size->name, "IPE 270 A");
}

TEST(SizeSearch, LoadsTheScanRefusesGiveItsMessageAndNoChoice) {
    const BeamState noLoad = MakeBeam(Support::SimpleSimple, 6.0, 3.0, {}, kSteelE);
    const SizeSearchResult result = FindLightestSize(noLoad, Family("HEA"), kS235AtL300, true);
    EXPECT_EQ(result.chosen, -1);
    EXPECT_EQ(result.scanFailure, (ScanFailure{ScanFailureKind::NoLoadCase, 0}));
    for (const SizeCandidate& c : result.ranked) {
        EXPECT_FALSE(c.calculated);
    }
}

}  // namespace
}  // namespace karvela
