#include "combinations/combination_sets.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/near_equal.h"

namespace karvela::combinations {
namespace {

struct Expected {
    std::string name;
    std::vector<Term> terms;
};

void ExpectCombinations(const std::vector<Combination>& actual,
                        const std::vector<Expected>& expected) {
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t c = 0; c < actual.size(); ++c) {
        SCOPED_TRACE(expected[c].name);
        EXPECT_EQ(actual[c].name, expected[c].name);
        ASSERT_EQ(actual[c].terms.size(), expected[c].terms.size());
        for (std::size_t t = 0; t < expected[c].terms.size(); ++t) {
            EXPECT_EQ(actual[c].terms[t].group, expected[c].terms[t].group);
            EXPECT_NEAR_REL(actual[c].terms[t].unfavourable, expected[c].terms[t].unfavourable,
                            1e-15);
            EXPECT_NEAR_REL(actual[c].terms[t].favourable, expected[c].terms[t].favourable, 1e-15);
        }
    }
}

std::vector<LoadGroup> OfficeWithSnow() {
    return {PermanentGroup(), *ImposedGroup('B'), SnowGroup()};
}

// EN 1990 A1.3.1, Table A1.2(B) with the recommended gamma G,sup 1.35, gamma G,inf 1.00,
// gamma Q 1.5 and xi 0.85; psi of category B 0.7/0.5/0.3 and of snow 0.5/0.2/0.
// (6.10), Q-B leading: 1.35 G + 1.5 Q + 1.5 x 0.5 S = 0.75 S; S leading: 1.5 x 0.7 Q = 1.05 Q.
TEST(CombinationSets, Eurocode610TakesEachVariableLeadingInTurn) {
    const std::vector<Combination> all =
        GenerateCombinations(OfficeWithSnow(), CombinationSet::En1990Eq610);
    ExpectCombinations(all,
                       {
                           {"6.10, Q-B leading", {{0, 1.35, 1.0}, {1, 1.5, 0}, {2, 0.75, 0}}},
                           {"6.10, S leading", {{0, 1.35, 1.0}, {1, 1.05, 0}, {2, 1.5, 0}}},
                           // (6.14b) G + Q1 + psi0 Qi
                           {"characteristic, Q-B leading", {{0, 1, 1}, {1, 1, 0}, {2, 0.5, 0}}},
                           {"characteristic, S leading", {{0, 1, 1}, {1, 0.7, 0}, {2, 1, 0}}},
                           // (6.15b) G + psi1 Q1 + psi2 Qi: psi2 of snow is 0, left out
                           {"frequent, Q-B leading", {{0, 1, 1}, {1, 0.5, 0}}},
                           {"frequent, S leading", {{0, 1, 1}, {1, 0.3, 0}, {2, 0.2, 0}}},
                           // (6.16b) G + psi2 Qi
                           {"quasi-permanent", {{0, 1, 1}, {1, 0.3, 0}}},
                       });
    EXPECT_EQ(all[0].kind, CombinationKind::Ultimate);
    EXPECT_EQ(all[2].kind, CombinationKind::Characteristic);
    EXPECT_EQ(all[4].kind, CombinationKind::Frequent);
    EXPECT_EQ(all[6].kind, CombinationKind::QuasiPermanent);
}

// (6.10a): 1.35 G + 1.5 psi0 Q for every variable one (1.05 Q-B, 0.75 S); (6.10b):
// 0.85 x 1.35 = 1.1475 G + 1.5 Q1 + 1.5 psi0 Qi. The favourable factor stays 1.00 in both.
TEST(CombinationSets, Eurocode610abGivesBothExpressions) {
    PartialFactors factors;
    const std::vector<Combination> all =
        GenerateCombinations(OfficeWithSnow(), CombinationSet::En1990Eq610ab, factors);
    ASSERT_GE(all.size(), 3u);
    ExpectCombinations({all.begin(), all.begin() + 3},
                       {
                           {"6.10a", {{0, 1.35, 1.0}, {1, 1.05, 0}, {2, 0.75, 0}}},
                           {"6.10b, Q-B leading", {{0, 1.1475, 1.0}, {1, 1.5, 0}, {2, 0.75, 0}}},
                           {"6.10b, S leading", {{0, 1.1475, 1.0}, {1, 1.05, 0}, {2, 1.5, 0}}},
                       });
    // Edited factors are used as given; a group of the case's own keeps its own.
    factors.gammaGSup = 1.2;
    factors.xi = 1.0;
    factors.gammaQ = 1.3;
    LoadGroup crane;
    crane.name = "crane";
    crane.kind = GroupKind::OwnVariable;
    crane.gammaSup = 1.35;
    crane.psi = {1.0, 0.9, 0.5};
    LoadGroup finishes;
    finishes.name = "finishes";
    finishes.kind = GroupKind::OwnPermanent;
    finishes.gammaSup = 1.5;
    finishes.gammaInf = 0.0;
    const std::vector<Combination> own = GenerateCombinations(
        {PermanentGroup(), finishes, crane}, CombinationSet::En1990Eq610ab, factors);
    ExpectCombinations({own.begin(), own.begin() + 2},
                       {
                           {"6.10a", {{0, 1.2, 1.0}, {1, 1.5, 0.0}, {2, 1.35, 0}}},
                           {"6.10b, crane leading", {{0, 1.2, 1.0}, {1, 1.5, 0.0}, {2, 1.35, 0}}},
                       });
}

TEST(CombinationSets, PermanentAloneStillCombines) {
    const std::vector<Combination> all =
        GenerateCombinations({PermanentGroup()}, CombinationSet::En1990Eq610);
    ASSERT_EQ(all.size(), 4u);
    EXPECT_EQ(all[0].name, "6.10");
    EXPECT_EQ(all[1].name, "characteristic");
    EXPECT_EQ(all[3].name, "quasi-permanent");
}

// ASCE/SEI 7-16 2.3.1 (strength) combinations 1 to 4 and 6, with S in the place of "Lr or S or
// R", and 2.4.1 (allowable stress) 1 to 7 without earthquake. The dead load takes its factor
// whether it helps or not (0.9D and 0.6D are its favourable cases); the others may be left off.
TEST(CombinationSets, AsceBasicCombinations) {
    const std::vector<LoadGroup> groups{PermanentGroup(), *ImposedGroup('A'), SnowGroup(),
                                        WindGroup()};
    const std::vector<Combination> lrfd = GenerateCombinations(groups, CombinationSet::Asce7Lrfd);
    ASSERT_EQ(lrfd.size(), 13u);
    ExpectCombinations(
        {lrfd.begin(), lrfd.begin() + 6},
        {
            {"LRFD 1: 1.4D", {{0, 1.4, 1.4}}},
            {"LRFD 2: 1.2D + 1.6L + 0.5S", {{0, 1.2, 1.2}, {1, 1.6, 0}, {2, 0.5, 0}}},
            {"LRFD 3: 1.2D + 1.6S + L", {{0, 1.2, 1.2}, {1, 1.0, 0}, {2, 1.6, 0}}},
            {"LRFD 3: 1.2D + 1.6S + 0.5W", {{0, 1.2, 1.2}, {2, 1.6, 0}, {3, 0.5, 0}}},
            {"LRFD 4: 1.2D + 1.0W + L + 0.5S",
             {{0, 1.2, 1.2}, {1, 1.0, 0}, {2, 0.5, 0}, {3, 1.0, 0}}},
            {"LRFD 6: 0.9D + 1.0W", {{0, 0.9, 0.9}, {3, 1.0, 0}}},
        });
    for (std::size_t c = 6; c < lrfd.size(); ++c) {
        EXPECT_EQ(lrfd[c].kind, CombinationKind::Service) << lrfd[c].name;
    }
    const std::vector<Combination> asd = GenerateCombinations(groups, CombinationSet::Asce7Asd);
    ExpectCombinations(asd,
                       {
                           {"ASD 1: D", {{0, 1, 1}}},
                           {"ASD 2: D + L", {{0, 1, 1}, {1, 1, 0}}},
                           {"ASD 3: D + S", {{0, 1, 1}, {2, 1, 0}}},
                           {"ASD 4: D + 0.75L + 0.75S", {{0, 1, 1}, {1, 0.75, 0}, {2, 0.75, 0}}},
                           {"ASD 5: D + 0.6W", {{0, 1, 1}, {3, 0.6, 0}}},
                           {"ASD 6: D + 0.75L + 0.75(0.6W) + 0.75S",
                            {{0, 1, 1}, {1, 0.75, 0}, {2, 0.75, 0}, {3, 0.45, 0}}},
                           {"ASD 7: 0.6D + 0.6W", {{0, 0.6, 0.6}, {3, 0.6, 0}}},
                       });
    // Without wind and snow, the combinations that would repeat the dead load alone go.
    const std::vector<Combination> dl =
        GenerateCombinations({PermanentGroup(), *ImposedGroup('A')}, CombinationSet::Asce7Asd);
    ASSERT_EQ(dl.size(), 4u);
    EXPECT_EQ(dl[1].name, "ASD 2: D + L");
    EXPECT_EQ(dl[3].name, "ASD 6: D + 0.75L + 0.75(0.6W) + 0.75S");
}

TEST(CombinationSets, NamesReadBack) {
    for (const CombinationSet set : {CombinationSet::En1990Eq610, CombinationSet::En1990Eq610ab,
                                     CombinationSet::Asce7Lrfd, CombinationSet::Asce7Asd}) {
        EXPECT_EQ(CombinationSetFromName(CombinationSetName(set)), set);
    }
    for (const char* wrong : {"", "EN1990", "en1990-6.10", "ASCE7", "EN1990-6.10a "}) {
        EXPECT_FALSE(CombinationSetFromName(wrong).has_value()) << wrong;
    }
    EXPECT_EQ(ServiceKindFromName("frequent"), CombinationKind::Frequent);
    EXPECT_FALSE(ServiceKindFromName("ULS").has_value());
}

}  // namespace
}  // namespace karvela::combinations
