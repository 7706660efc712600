/*
 * Checks the load-case catalogue and the helpers that read it: the layout of cases per support
 * type, how a code maps to a load kind, how a typed value is stored into a LoadSlot for that kind,
 * and how setLoadCaseVars rewrites a slot's distances and positions for each family of codes. In
 * the last test GetLoadKind supplies the kind that setLoadCaseVars then takes, so the two are
 * called in that order.
 */
#include "analysis/load_cases.h"

#include <gtest/gtest.h>

#include <set>

namespace karvela {
namespace {

TEST(LoadCatalogue, HoldsEachSupportsCasesInOrder) {
    // 32 is the sum of the block counts below, 6 + 8 + 8 + 10, so no support type has cases
    // outside these four blocks.
    EXPECT_EQ(LoadCatalogue().size(), 32u);
    const struct {
        Support support;
        int first, count;
    } rows[] = {{Support::CantCant, 601, 6},
                {Support::CantFree, 701, 8},
                {Support::CantSimple, 801, 8},
                {Support::SimpleSimple, 901, 10}};
    for (const auto& row : rows) {
        const auto cases = LoadCasesOf(row.support);
        ASSERT_EQ(cases.size(), static_cast<std::size_t>(row.count));
        // Codes within a block are consecutive from its first code, so a case's place in the list
        // is its code minus that first code.
        for (int i = 0; i < row.count; ++i) {
            EXPECT_EQ(cases[i].code, row.first + i);
            EXPECT_EQ(cases[i].support, row.support);
        }
    }
    EXPECT_TRUE(LoadCasesOf(Support::None).empty());
    EXPECT_EQ(FindLoadCase(0), nullptr);
    // 607 is one past the last fixed-fixed code, so the lookup fails at the block edge rather than
    // matching a neighbouring case.
    EXPECT_EQ(FindLoadCase(607), nullptr);
}

TEST(GetLoadKind, FollowsTheCodeAndIgnoresUnknownCodes) {
    const std::set<int> forces{601, 701, 702, 801, 802, 901, 902};
    const std::set<int> moments{602, 703, 704, 803, 804, 903, 904, 905, 906};
    for (const LoadCaseInfo& info : LoadCatalogue()) {
        LoadType kind = LoadType::None;
        GetLoadKind(info.code, kind);
        // Every catalogue code that is neither a force nor a moment is expected to be distributed,
        // so the two sets together decide all 32 codes.
        const LoadType expected = forces.count(info.code)    ? LoadType::P
                                  : moments.count(info.code) ? LoadType::M
                                                             : LoadType::q;
        EXPECT_EQ(kind, expected) << info.code;
    }
    // Starting from M shows that codes 0 and 1234 leave the kind as it was rather than resetting
    // it.
    LoadType kind = LoadType::M;
    GetLoadKind(0, kind);
    GetLoadKind(1234, kind);
    EXPECT_EQ(kind, LoadType::M);
}

TEST(StoreLoadValue, KeepsOnlyTheValuesOfTheKind) {
    LoadSlot slot;
    slot.P = 1;
    slot.M = 2;
    slot.Q1 = 3;
    slot.Q2 = 4;
    // Each copy starts with all four values set, so a zero afterwards can only come from the
    // store.
    LoadSlot force = slot;
    StoreLoadValue(force, 9.0, LoadType::P, LoadBox::F1);
    EXPECT_EQ(force.P, 9.0);
    // The four start positive, so a zero sum means storing a force cleared the moment and both
    // distributed values.
    EXPECT_EQ(force.M + force.Q1 + force.Q2, 0.0);

    LoadSlot ignored = slot;
    // The store reports true even though an F2 value means nothing to a moment and changes
    // nothing.
    EXPECT_TRUE(StoreLoadValue(ignored, 9.0, LoadType::M, LoadBox::F2));
    EXPECT_EQ(ignored.M, 2.0) << "F2 means nothing to a moment";

    LoadSlot distributed = slot;
    // For a distributed load F2 fills Q2 alone and Q1 keeps its 3, while P and M are cleared as
    // for a force.
    StoreLoadValue(distributed, 7.0, LoadType::q, LoadBox::F2);
    EXPECT_EQ(distributed.Q1, 3.0);
    EXPECT_EQ(distributed.Q2, 7.0);
    EXPECT_EQ(distributed.P + distributed.M, 0.0);
}

TEST(SetLoadCaseVars, NormalisesEachFamilyOfCases) {
    struct Row {
        int code;
        double dblA1, dblA2, PosP, PosQ1, PosQ2, Q2;
    };
    // Every slot starts from a1 = 0.1, a2 = 0.05, L = 2, Q1 = 500, Q2 = 300.
    const Row rows[] = {
        {603, 0.0, 2.0, 0.0, 0.0, 2.0, 500.0},    // uniform over the length
        {604, 0.0, 2.0, 0.0, 0.0, 2.0, 0.0},      // triangular over the length
        {605, 0.1, 0.05, 0.1, 0.1, 0.15, 500.0},  // uniform part: Q2 follows Q1
        {606, 0.1, 0.05, 0.1, 0.1, 0.15, 300.0},  // linear part: untouched
        {701, 2.0, 0.0, 2.0, 2.0, 2.0, 300.0},    // force at the free end
        {902, 0.1, 0.0, 0.1, 0.1, 0.1, 300.0},    // overhang force: no length
        {905, 2.0, 0.0, 2.0, 2.0, 2.0, 300.0},    // end moments
        {0, 0.0, 0.0, 0.1, 0.0, 0.0, 300.0},      // empty slot
    };
    // Worked against L = 2: codes 603 and 604 stretch the load from 0 to 2 with a1 = 0 and a2 = L,
    // and 604 drops Q2 to 0. Codes 701 and 905 put every position at L, 902 zeroes a2 so the load
    // ends where it starts, and code 0 clears a1, a2 and the distributed positions but keeps PosP.
    for (const Row& row : rows) {
        SCOPED_TRACE(row.code);
        LoadSlot slot;
        slot.L = 2.0;
        slot.dblA1 = 0.1;
        slot.dblA2 = 0.05;
        slot.PosP = slot.PosM = slot.PosQ1 = 0.1;
        slot.PosQ2 = 0.15;
        slot.Q1 = 500.0;
        slot.Q2 = 300.0;
        LoadType kind = LoadType::None;
        GetLoadKind(row.code, kind);
        // The kind comes from GetLoadKind so that each row tests a code together with its own
        // kind; code 0 leaves the kind None.
        setLoadCaseVars(row.code, kind, slot);
        EXPECT_EQ(slot.dblA1, row.dblA1);
        EXPECT_EQ(slot.dblA2, row.dblA2);
        EXPECT_EQ(slot.PosP, row.PosP);
        EXPECT_EQ(slot.PosQ1, row.PosQ1);
        EXPECT_EQ(slot.PosQ2, row.PosQ2);
        EXPECT_EQ(slot.Q2, row.Q2);
    }
}

}  // namespace
}  // namespace karvela
