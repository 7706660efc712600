#include "design/self_weight.h"

#include <gtest/gtest.h>

#include "analysis/beam_fixture.h"
#include "analysis/beam_scan.h"
#include "support/near_equal.h"

namespace karvela {
namespace {

TEST(SelfWeight, IsTheMassPerMetreTimesStandardGravity) {
    struct Row {
        const char* family;
        const char* size;
        double mass;  // kg/m, as published
    };
    const Row rows[] = {
        {"IPE", "IPE 270 A", 30.7}, {"HEA", "HE 100 A", 16.7}, {"EA", "20x20x3", 0.88}};
    for (const Row& row : rows) {
        const ProfileFamily* family = FindProfileFamily(row.family);
        ASSERT_NE(family, nullptr);
        const ProfileSize* size = FindProfileSize(*family, row.size);
        ASSERT_NE(size, nullptr);
        const std::optional<double> weight = SelfWeightOf(*size);
        ASSERT_TRUE(weight);
        EXPECT_NEAR_REL(*weight, row.mass * 9.80665, 1e-15) << row.size;
    }
}

// On a simple beam the self-weight adds 5 (M g) L^4 / (384 EI) to the midspan deflection of the
// slots' own loads: IPE 270 A on 6 m adds 5 x 301.06 x 1296 / (384 x 210e9 x 4917e-8) = 0.4920 mm.
TEST(SelfWeight, AddsTheDeflectionOfAUniformLoadOfMg) {
    const ProfileSize* size = FindProfileSize(*FindProfileFamily("IPE"), "IPE 270 A");
    ASSERT_NE(size, nullptr);
    BeamState state = testing::MakeBeam(Support::SimpleSimple, 6.0, 3.0, {{907, 0, 0, 10000.0}},
                                        210e9, 4917e-8, 368.3e-6);
    ScanResults without, with;
    ASSERT_TRUE(DoCalculations(state, without).ok);
    state.selfWeight = *SelfWeightOf(*size);
    ASSERT_TRUE(DoCalculations(state, with).ok);
    const double extra = 5.0 * 30.7 * 9.80665 * 1296.0 / (384.0 * 210e9 * 4917e-8);
    EXPECT_NEAR(extra, 0.4920e-3, 5e-8);
    EXPECT_NEAR_REL(with.dblDeflectionMax - without.dblDeflectionMax, extra, 1e-9);
    EXPECT_NEAR_REL(with.dblDeflectionY - without.dblDeflectionY, extra, 1e-9);
    EXPECT_NEAR_REL(with.dblStressMax / without.dblStressMax, (10000.0 + 30.7 * 9.80665) / 10000.0,
                    1e-12);
}

}  // namespace
}  // namespace karvela
