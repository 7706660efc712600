#include "combinations/envelope.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "beam/beam_builder.h"
#include "beam/general_beam.h"
#include "support/near_equal.h"

namespace karvela::combinations {
namespace {

using namespace karvela::beam::testing;

constexpr double kEI = 2.1e11 * 8.356e-5;  // N.m^2

struct GroupedLoad {
    beam::Load load;
    int group;
};

GroupedModel Grouped(beam::Model model, std::vector<LoadGroup> groups,
                     const std::vector<GroupedLoad>& loads) {
    GroupedModel grouped;
    grouped.groups = std::move(groups);
    for (const GroupedLoad& l : loads) {
        model.loads.push_back(l.load);
        grouped.loadGroup.push_back(l.group);
    }
    grouped.selfWeightGroup.assign(model.segments.size(), 0);
    grouped.model = std::move(model);
    return grouped;
}

const Combination& Named(const std::vector<Combination>& all, const std::string& name) {
    const auto it =
        std::find_if(all.begin(), all.end(), [&](const Combination& c) { return c.name == name; });
    EXPECT_NE(it, all.end()) << name;
    return it == all.end() ? all.front() : *it;
}

int IndexOf(const std::vector<Combination>& all, const std::string& name) {
    return static_cast<int>(&Named(all, name) - all.data());
}

constexpr std::array<bool, kQuantities> kAll{true, true, true, true};

// A simple beam of 6 m with g = 10 kN/m (G) and q = 5 kN/m (Q, category B, psi0 = 0.7); EN 1990
// Table A1.2(B) with the recommended factors. Mid-span moment w L^2 / 8 with L^2 / 8 = 4.5 m^2:
//   (6.10):  1.35 x 10 + 1.5 x 5 = 21 kN/m           -> 94.5 kN.m
//   (6.10a): 1.35 x 10 + 1.5 x 0.7 x 5 = 18.75 kN/m   -> 84.375 kN.m
//   (6.10b): 0.85 x 1.35 x 10 + 1.5 x 5 = 18.975 kN/m -> 85.3875 kN.m, the less favourable
// End reactions w L / 2 = 3 w: 63 kN by (6.10), 56.925 kN by (6.10b).
TEST(Envelope, SimpleBeamFactorsGroups) {
    const GroupedModel grouped =
        Grouped(Beam(6.0, kEI, {Pin(0), Pin(6)}, {}), {PermanentGroup(), *ImposedGroup('B')},
                {{Spread(0, 6, 10e3, 10e3), 0}, {Spread(0, 6, 5e3, 5e3), 1}});
    const Basis basis = Decompose(grouped);
    ASSERT_TRUE(basis.ok) << beam::RefusalMessage(basis.refusal);
    struct Row {
        CombinationSet set;
        std::string name;
        double M;  // N.m
        double R;  // N
    };
    const Row rows[] = {
        {CombinationSet::En1990Eq610, "6.10, Q-B leading", 94.5e3, 63e3},
        {CombinationSet::En1990Eq610ab, "6.10a", 84.375e3, 56.25e3},
        {CombinationSet::En1990Eq610ab, "6.10b, Q-B leading", 85.3875e3, 56.925e3},
        {CombinationSet::En1990Eq610, "characteristic, Q-B leading", 67.5e3, 45e3},
        // G + psi2 Q = 10 + 0.3 x 5 = 11.5 kN/m
        {CombinationSet::En1990Eq610, "quasi-permanent", 51.75e3, 34.5e3},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const std::vector<Combination> all = GenerateCombinations(basis.groups, row.set);
        const int c = IndexOf(all, row.name);
        const CombinationEnvelope e = EnvelopeOf(basis, all, c, kAll);
        EXPECT_NEAR_REL(e.extremes[kMoment].max.value, row.M, 1e-12);
        EXPECT_NEAR_REL(e.extremes[kMoment].max.x, 3.0, 1e-9);
        EXPECT_EQ(e.extremes[kMoment].max.combination, c);
        EXPECT_NEAR_REL(e.reactions[0].forceMax.value, row.R, 1e-12);
        // The least: G at its favourable 1.0, Q left off.
        EXPECT_NEAR_REL(e.reactions[0].forceMin.value, 30e3, 1e-12);
    }
    // Over both expressions of 6.10ab the envelope takes (6.10b).
    const std::vector<Combination> ab =
        GenerateCombinations(basis.groups, CombinationSet::En1990Eq610ab);
    CombinationEnvelope uls;
    for (int c = 0; c < static_cast<int>(ab.size()); ++c) {
        if (ForStrength(ab[c].kind)) {
            Fold(uls, EnvelopeOf(basis, ab, c, kAll));
        }
    }
    EXPECT_NEAR_REL(uls.extremes[kMoment].max.value, 85.3875e3, 1e-12);
    EXPECT_EQ(ab[uls.extremes[kMoment].max.combination].name, "6.10b, Q-B leading");
}

// Two equal spans L = 5 m, q = 10 kN/m imposed (category A) and nothing else, (6.10) with Q
// leading at 1.5. Three-moment equation, EI even:
//   one span loaded: M_B = -q L^2 / 16, R_A = q L / 2 - q L / 16 = 7 q L / 16, largest sagging
//     R_A^2 / (2 q) = 49 q L^2 / 512 = 23.926 kN.m at x = 7 L / 16 = 2.1875 m;
//   both loaded: M_B = -q L^2 / 8 = -31.25 kN.m, the sagging only 9 q L^2 / 128 = 17.58 kN.m.
// So the sagging comes from one span alone and the hogging from both, each times 1.5.
TEST(Envelope, TwoSpansPatternImposedLoad) {
    const double L = 5.0, q = 10e3;
    const GroupedModel grouped =
        Grouped(Beam(2 * L, kEI, {Pin(0), Pin(L), Pin(2 * L)}, {}),
                {PermanentGroup(), *ImposedGroup('A')}, {{Spread(0, 2 * L, q, q), 1}});
    const Basis basis = Decompose(grouped);
    ASSERT_TRUE(basis.ok);
    ASSERT_EQ(basis.units.size(), 2u);  // the imposed load on each span
    const std::vector<Combination> all =
        GenerateCombinations(basis.groups, CombinationSet::En1990Eq610);
    const int c = IndexOf(all, "6.10, Q-A leading");
    const CombinationEnvelope e = EnvelopeOf(basis, all, c, kAll);
    const GoverningPair& M = e.extremes[kMoment];
    EXPECT_NEAR_REL(M.max.value, 1.5 * 49.0 * q * L * L / 512.0, 1e-12);
    EXPECT_NEAR_REL(M.max.x, 7.0 * L / 16.0, 1e-9);  // the first of the two mirror images
    EXPECT_EQ(M.max.placement, (Placement{1.5, 0.0}));
    EXPECT_NEAR_REL(M.min.value, -1.5 * q * L * L / 8.0, 1e-12);
    EXPECT_NEAR_REL(M.min.x, L, 1e-12);
    EXPECT_EQ(M.min.placement, (Placement{1.5, 1.5}));
    // The middle support's largest reaction with both spans (10 q L / 8), the end support's
    // least with the far span alone: R_A = -q L / 16 (uplift).
    EXPECT_NEAR_REL(e.reactions[1].forceMax.value, 1.5 * 10.0 * q * L / 8.0, 1e-12);
    EXPECT_NEAR_REL(e.reactions[0].forceMin.value, -1.5 * q * L / 16.0, 1e-12);
    EXPECT_EQ(e.reactions[0].forceMin.placement, (Placement{0.0, 1.5}));
    // The envelope at the sagging point: one span on gives the max, the other alone the min.
    const PointEnvelope at = EnvelopeAt(basis, all[c], 7.0 * L / 16.0);
    EXPECT_NEAR_REL(at.max[kMoment], 1.5 * 49.0 * q * L * L / 512.0, 1e-12);
    EXPECT_NEAR_REL(at.min[kMoment], -1.5 * q * L / 16.0 * 7.0 * L / 16.0, 1e-12);
}

// A beam of 8 m on pins at 0 and 6 with an overhang of 2 m; g = 1 kN/m all along (G) and
// q = 10 kN/m (Q, category A) all along. Moments about the pin at 6 m give the far support's
// reaction:
//   G whole:          R_A x 6 = g x 8 x (6 - 4)  -> R_A = 8 g / 3 = 2.667 kN
//   Q on the span:    R_A = q x 6 / 2 = 30 kN (favourable for uplift: left off)
//   Q on the overhang: R_A x 6 = -2 q x 1        -> R_A = -q / 3 = -3.333 kN
// The least by (6.10): 1.0 G,inf x 8/3 + 1.5 x (-10/3) = -7/3 kN, uplift, with Q only on the
// overhang.
TEST(Envelope, OverhangLiftsTheFarSupport) {
    const GroupedModel grouped =
        Grouped(Beam(8.0, kEI, {Pin(0), Pin(6)}, {}), {PermanentGroup(), *ImposedGroup('A')},
                {{Spread(0, 8, 1e3, 1e3), 0}, {Spread(0, 8, 10e3, 10e3), 1}});
    const Basis basis = Decompose(grouped);
    ASSERT_TRUE(basis.ok);
    const std::vector<Combination> all =
        GenerateCombinations(basis.groups, CombinationSet::En1990Eq610);
    const CombinationEnvelope e = EnvelopeOf(basis, all, IndexOf(all, "6.10, Q-A leading"), kAll);
    const GoverningExtreme& least = e.reactions[0].forceMin;
    EXPECT_NEAR_REL(least.value, -7e3 / 3.0, 1e-12);
    // Units: G whole, Q on the span, Q on the overhang.
    ASSERT_EQ(basis.units.size(), 3u);
    EXPECT_EQ(basis.units[2].span, 1);
    EXPECT_EQ(least.placement, (Placement{1.0, 0.0, 1.5}));
    // The most: 1.35 x 8/3 + 1.5 x 30 = 48.6 kN, the overhang unloaded.
    EXPECT_NEAR_REL(e.reactions[0].forceMax.value, 1.35 * 8e3 / 3.0 + 45e3, 1e-12);
}

// Brute force: every combination of a set against every on/off placement of every variable
// unit (each group on each span where patterned, or as a whole) and both factors of each
// permanent group, each placement solved as a beam of its own with factored loads.
struct Fixture {
    std::string name;
    beam::Model model;
    std::vector<LoadGroup> groups;
    // Every load lies in one span, so a placement can be built from the loads alone.
    std::vector<GroupedLoad> loads;
};

std::vector<Fixture> Fixtures() {
    std::vector<Fixture> out;
    {
        // Three spans and an overhang, one stiffness; wind lifts.
        Fixture f{"three spans and an overhang",
                  Beam(17.0, kEI, {Pin(0), Pin(5), Pin(10), Pin(15)}, {}),
                  {PermanentGroup(), *ImposedGroup('A'), SnowGroup(), WindGroup()},
                  {}};
        f.loads = {{Spread(0, 17, 3e3, 3e3), 0},  {Spread(0, 5, 4e3, 4e3), 1},
                   {Spread(5, 10, 4e3, 6e3), 1},  {Force(12.5, 15e3), 1},
                   {Spread(15, 17, 4e3, 4e3), 1}, {Spread(0, 17, 1.5e3, 1.5e3), 2},
                   {Spread(0, 17, -2e3, -2e3), 3}};
        out.push_back(std::move(f));
    }
    {
        // Two spans of different stiffness, a clamp, a spring and a couple; two imposed groups.
        Fixture f{"stepped, clamped and on a spring", {}, {}, {}};
        f.model.length = 9.0;
        f.model.segments = {Uniform(0, 4, kEI, 4e-4), Uniform(4, 9, 0.4 * kEI, 2.5e-4)};
        f.model.supports = {Clamp(0), Spring(4, 2e7), Pin(9)};
        f.groups = {PermanentGroup(), *ImposedGroup('B'), *ImposedGroup('E'), WindGroup()};
        f.loads = {{Force(2, 8e3), 0},    {Spread(4, 9, 2e3, 2e3), 0},  {Spread(0, 4, 5e3, 1e3), 1},
                   {Force(6.5, 12e3), 1}, {Spread(1, 3, 3e3, 3e3), 2},  {Couple(7, 9e3), 2},
                   {Force(3, -4e3), 3},   {Spread(4, 9, -1e3, -1e3), 3}};
        out.push_back(std::move(f));
    }
    return out;
}

struct Variable {
    int group;
    int span;  // -1: the whole group
};

int SpanOfLoad(const Basis& basis, const beam::Load& load) {
    const double x =
        load.kind == beam::LoadKind::Distributed ? 0.5 * (load.from + load.to) : load.x;
    for (std::size_t s = 0; s < basis.spans.size(); ++s) {
        if (x < basis.spans[s].to) {
            return static_cast<int>(s);
        }
    }
    return static_cast<int>(basis.spans.size()) - 1;
}

beam::Load Scaled(beam::Load load, double factor) {
    load.F *= factor;
    load.M *= factor;
    load.q1 *= factor;
    load.q2 *= factor;
    return load;
}

TEST(Envelope, EqualsTheWorstOfEveryPlacement) {
    for (const Fixture& fixture : Fixtures()) {
        SCOPED_TRACE(fixture.name);
        const GroupedModel grouped = Grouped(fixture.model, fixture.groups, fixture.loads);
        const Basis basis = Decompose(grouped);
        ASSERT_TRUE(basis.ok) << beam::RefusalMessage(basis.refusal);
        for (const CombinationSet set :
             {CombinationSet::En1990Eq610ab, CombinationSet::Asce7Lrfd}) {
            const std::vector<Combination> all = GenerateCombinations(basis.groups, set);
            for (int c = 0; c < static_cast<int>(all.size()); ++c) {
                const Combination& combination = all[c];
                SCOPED_TRACE(combination.name);
                // The switches: every variable group on each span it loads (or whole), every
                // permanent group at either factor.
                std::vector<Variable> switches;
                for (const Term& term : combination.terms) {
                    const LoadGroup& group = basis.groups[term.group];
                    if (group.patterned) {
                        for (std::size_t s = 0; s < basis.spans.size(); ++s) {
                            switches.push_back({term.group, static_cast<int>(s)});
                        }
                    } else {
                        switches.push_back({term.group, -1});
                    }
                }
                ASSERT_LE(switches.size(), 16u);
                std::array<double, kQuantities> most{}, least{};
                std::vector<double> forceMost(basis.supportX.size(), -1e300);
                std::vector<double> forceLeast(basis.supportX.size(), 1e300);
                const std::vector<double> probes{0.0, 1.3, 4.0, 5.0, 7.25, 11.0, 16.0};
                // At each probe from the right ([0]) and from the left ([1]).
                std::vector<std::array<std::array<double, kQuantities>, 2>> probeMost(
                    probes.size()),
                    probeLeast(probes.size());
                bool first = true;
                for (unsigned mask = 0; mask < (1u << switches.size()); ++mask) {
                    beam::Model model = grouped.model;
                    model.loads.clear();
                    for (const GroupedLoad& l : fixture.loads) {
                        for (std::size_t k = 0; k < switches.size(); ++k) {
                            const Variable& v = switches[k];
                            if (v.group != l.group ||
                                (v.span >= 0 && v.span != SpanOfLoad(basis, l.load))) {
                                continue;
                            }
                            const Term& term =
                                *std::find_if(combination.terms.begin(), combination.terms.end(),
                                              [&](const Term& t) { return t.group == v.group; });
                            const bool on = (mask >> k) & 1u;
                            model.loads.push_back(
                                Scaled(l.load, on ? term.unfavourable : term.favourable));
                        }
                    }
                    const beam::Solution s = beam::Solve(model);
                    ASSERT_TRUE(s.ok);
                    // Stress M / Zx where the segments give Zx; without, none is found (0).
                    const bool stress = s.extremes.hasStress;
                    const std::array<double, kQuantities> max{
                        s.extremes.w.max.value, s.extremes.M.max.value, s.extremes.V.max.value,
                        stress ? s.extremes.stress.max.value : 0.0};
                    const std::array<double, kQuantities> min{
                        s.extremes.w.min.value, s.extremes.M.min.value, s.extremes.V.min.value,
                        stress ? s.extremes.stress.min.value : 0.0};
                    for (int q = 0; q < kQuantities; ++q) {
                        most[q] = first ? max[q] : std::max(most[q], max[q]);
                        least[q] = first ? min[q] : std::min(least[q], min[q]);
                    }
                    for (std::size_t r = 0; r < forceMost.size(); ++r) {
                        forceMost[r] = std::max(forceMost[r], s.reactions[r].force);
                        forceLeast[r] = std::min(forceLeast[r], s.reactions[r].force);
                    }
                    for (std::size_t p = 0; p < probes.size(); ++p) {
                        if (probes[p] > model.length) {
                            continue;
                        }
                        const beam::PointValues at = beam::ValuesAt(s, probes[p]);
                        for (const int side : {0, 1}) {
                            const beam::Values& v = side == 0 ? at.right : at.left;
                            const double stress = side == 0 ? at.stressRight : at.stressLeft;
                            const std::array<double, kQuantities> value{
                                v.w, v.M, v.V, at.hasStress ? stress : 0.0};
                            std::array<double, kQuantities>& most = probeMost[p][side];
                            std::array<double, kQuantities>& least = probeLeast[p][side];
                            for (int q = 0; q < kQuantities; ++q) {
                                most[q] = first ? value[q] : std::max(most[q], value[q]);
                                least[q] = first ? value[q] : std::min(least[q], value[q]);
                            }
                        }
                    }
                    first = false;
                }
                const CombinationEnvelope e = EnvelopeOf(basis, all, c, kAll);
                for (int q = 0; q < kQuantities; ++q) {
                    SCOPED_TRACE(q);
                    const double scale = std::max(std::fabs(most[q]), std::fabs(least[q]));
                    EXPECT_NEAR(e.extremes[q].max.value, most[q], 1e-9 * scale);
                    EXPECT_NEAR(e.extremes[q].min.value, least[q], 1e-9 * scale);
                }
                for (std::size_t r = 0; r < forceMost.size(); ++r) {
                    const double scale =
                        std::max(std::fabs(forceMost[r]), std::fabs(forceLeast[r]));
                    EXPECT_NEAR(e.reactions[r].forceMax.value, forceMost[r], 1e-9 * scale);
                    EXPECT_NEAR(e.reactions[r].forceMin.value, forceLeast[r], 1e-9 * scale);
                }
                for (std::size_t p = 0; p < probes.size(); ++p) {
                    if (probes[p] > grouped.model.length) {
                        continue;
                    }
                    for (const int side : {0, 1}) {
                        const PointEnvelope at =
                            EnvelopeAt(basis, combination, probes[p], side == 1);
                        for (int q = 0; q < kQuantities; ++q) {
                            const double scale = std::max(std::fabs(most[q]), std::fabs(least[q]));
                            EXPECT_NEAR(at.max[q], probeMost[p][side][q], 1e-9 * scale)
                                << probes[p] << " side " << side;
                            EXPECT_NEAR(at.min[q], probeLeast[p][side][q], 1e-9 * scale)
                                << probes[p] << " side " << side;
                        }
                    }
                }
            }
        }
    }
}

// The placement named beside an extreme is one that gives it: the beam solved with those
// factors reaches the value at the place.
TEST(Envelope, NamedPlacementReproducesTheExtreme) {
    for (const Fixture& fixture : Fixtures()) {
        SCOPED_TRACE(fixture.name);
        const GroupedModel grouped = Grouped(fixture.model, fixture.groups, fixture.loads);
        const Basis basis = Decompose(grouped);
        ASSERT_TRUE(basis.ok);
        const std::vector<Combination> all =
            GenerateCombinations(basis.groups, CombinationSet::En1990Eq610);
        for (int c = 0; c < static_cast<int>(all.size()); ++c) {
            const CombinationEnvelope e = EnvelopeOf(basis, all, c, kAll);
            for (int q = 0; q < kQuantities; ++q) {
                // Stress only where the segments give Zx.
                EXPECT_EQ(e.extremes[q].found, q != kStress || basis.sectionModulus[0] > 0.0);
                if (!e.extremes[q].found) {
                    continue;
                }
                for (const GoverningExtreme* g : {&e.extremes[q].max, &e.extremes[q].min}) {
                    beam::Model model = grouped.model;
                    model.loads.clear();
                    for (const GroupedLoad& l : fixture.loads) {
                        for (std::size_t u = 0; u < basis.units.size(); ++u) {
                            const Unit& unit = basis.units[u];
                            if (unit.group == l.group &&
                                (unit.span < 0 || unit.span == SpanOfLoad(basis, l.load))) {
                                model.loads.push_back(Scaled(l.load, g->placement[u]));
                            }
                        }
                    }
                    const beam::Solution s = beam::Solve(model);
                    ASSERT_TRUE(s.ok);
                    const beam::PointValues v = beam::ValuesAt(s, g->x);
                    const beam::Values& side = g->side == beam::Side::Left ? v.left : v.right;
                    const double stress =
                        g->side == beam::Side::Left ? v.stressLeft : v.stressRight;
                    const double value = q == kDeflection ? side.w
                                         : q == kMoment   ? side.M
                                         : q == kShear    ? side.V
                                                          : stress;
                    const double scale = std::max(std::fabs(e.extremes[q].max.value),
                                                  std::fabs(e.extremes[q].min.value));
                    EXPECT_NEAR(value, g->value, 1e-9 * scale) << all[c].name << " " << q;
                }
            }
        }
    }
}

TEST(Envelope, RefusalsAndEmptyBeams) {
    // A mechanism is refused with the solver's reason.
    const Basis mechanism =
        Decompose(Grouped(Beam(4.0, kEI, {Pin(0)}, {}), {PermanentGroup()}, {{Force(2, 1e3), 0}}));
    EXPECT_FALSE(mechanism.ok);
    EXPECT_EQ(mechanism.refusal.reason, beam::Refusal::Mechanism);
    // A load pointing at no group is refused, not read out of range.
    const Basis stray = Decompose(
        Grouped(Beam(4.0, kEI, {Pin(0), Pin(4)}, {}), {PermanentGroup()}, {{Force(2, 1e3), 3}}));
    EXPECT_FALSE(stray.ok);
    // No loads: every envelope is zero, and a settlement still acts.
    const Basis settled = Decompose(
        Grouped(Beam(8.0, kEI, {Pin(0), Pin(4, 0.01), Pin(8)}, {}), {PermanentGroup()}, {}));
    ASSERT_TRUE(settled.ok);
    const std::vector<Combination> all =
        GenerateCombinations(settled.groups, CombinationSet::En1990Eq610);
    const CombinationEnvelope e = EnvelopeOf(settled, all, 0, kAll);
    EXPECT_NEAR_REL(e.extremes[kDeflection].max.value, 0.01, 1e-12);
    EXPECT_NEAR_REL(e.reactions[1].forceMax.value, e.reactions[1].forceMin.value, 1e-12);
}

}  // namespace
}  // namespace karvela::combinations
