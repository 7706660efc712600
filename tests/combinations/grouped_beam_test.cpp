#include "combinations/grouped_beam.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "beam/beam_builder.h"
#include "beam/general_beam.h"

namespace karvela::combinations {
namespace {

using namespace karvela::beam::testing;

constexpr double kEI = 2.1e11 * 8.356e-5;  // N.m^2

// Loads that cross supports are cut span by span (a linear load at its intensity at the cut),
// a force or couple on a support goes to one span, self-weight to its group: the units together,
// each at factor 1, with the settlements, must be the beam with every load once. Superposition
// on the engine itself, at every breakpoint and between them, and in the reactions.
TEST(GroupedBeam, UnitsAddUpToTheWholeBeam) {
    GroupedModel grouped;
    beam::Model& model = grouped.model;
    model.length = 14.0;
    model.segments = {Uniform(0, 6, kEI), Uniform(6, 14, 0.5 * kEI)};
    model.segments[0].selfWeight = 900.0;
    model.segments[1].selfWeight = 600.0;
    model.supports = {Pin(0), Pin(4, 0.003), Clamp(9), Spring(12, 5e6)};
    model.hinges = {{2.0}};
    model.loads = {Spread(1, 13, 2e3, 8e3),  // across every support but the first
                   Force(4, 7e3),            // on a support
                   Couple(9, -3e3),          // on the clamp
                   Force(12.5, 4e3), Spread(3, 10, -1e3, 1e3)};
    LoadGroup patternedOwn;
    patternedOwn.name = "trains";
    patternedOwn.kind = GroupKind::OwnVariable;
    patternedOwn.gammaSup = 1.0;
    patternedOwn.patterned = true;
    grouped.groups = {PermanentGroup(), *ImposedGroup('C'), patternedOwn};
    grouped.loadGroup = {1, 1, 1, 2, 0};
    grouped.selfWeightGroup = {2, 0};  // a patterned self-weight is cut at the supports too
    const Basis basis = Decompose(grouped);
    ASSERT_TRUE(basis.ok) << beam::RefusalMessage(basis.refusal);
    ASSERT_EQ(basis.spans.size(), 4u);  // 0-4, 4-9, 9-12 and the overhang 12-14
    const beam::Solution whole = beam::Solve(model);
    ASSERT_TRUE(whole.ok);
    const int columns = basis.Columns();
    double scale[kQuantities] = {
        std::fabs(whole.extremes.w.max.value) + std::fabs(whole.extremes.w.min.value),
        std::fabs(whole.extremes.M.max.value) + std::fabs(whole.extremes.M.min.value),
        std::fabs(whole.extremes.V.max.value) + std::fabs(whole.extremes.V.min.value)};
    for (std::size_t i = 0; i < basis.intervals.size(); ++i) {
        const Interval& interval = basis.intervals[i];
        const double l = interval.to - interval.from;
        for (const double share : {0.0, 0.3, 1.0}) {
            const double t = share * l;
            double sum[kQuantities] = {};
            for (int u = 0; u < columns; ++u) {
                for (int q = 0; q < kQuantities; ++q) {
                    sum[q] += ValueOf(basis.Piece(static_cast<int>(i), u), Quantity(q), t);
                }
            }
            // From inside the interval: the left limit at its end, the right at its start.
            const beam::PointValues at = beam::ValuesAt(whole, interval.from + t);
            const beam::Values& v = share == 1.0 ? at.left : at.right;
            EXPECT_NEAR(sum[kDeflection], v.w, 1e-10 * scale[kDeflection]) << interval.from + t;
            EXPECT_NEAR(sum[kMoment], v.M, 1e-10 * scale[kMoment]) << interval.from + t;
            EXPECT_NEAR(sum[kShear], v.V, 1e-10 * scale[kShear]) << interval.from + t;
        }
    }
    for (std::size_t r = 0; r < model.supports.size(); ++r) {
        double force = 0.0, moment = 0.0;
        for (int u = 0; u < columns; ++u) {
            force += basis.reactions[u * model.supports.size() + r].force;
            moment += basis.reactions[u * model.supports.size() + r].moment;
        }
        EXPECT_NEAR(force, whole.reactions[r].force, 1e-10 * scale[kShear]) << r;
        EXPECT_NEAR(moment, whole.reactions[r].moment, 1e-10 * scale[kMoment]) << r;
    }
    // Units: G whole; Q-C on the four spans its load crosses (the force on the support at 4 m
    // and the couple on the clamp join the spans right of them); the own group on spans 0 and 1
    // under the first segment's self-weight and on the overhang under its force.
    EXPECT_EQ(basis.units.size(), 8u);
    EXPECT_EQ(CountUnits(grouped), static_cast<int>(basis.units.size()));
}

}  // namespace
}  // namespace karvela::combinations
