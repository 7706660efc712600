/*
 * Splits a grouped beam model into units that Decompose solves one by one: each group's loads
 * whole, or for a patterned group its loads on each span apart, plus one solve of the support
 * settlements alone. Each solution's polynomials are re-expressed on a common grid of intervals,
 * with t measured from each interval's start. Every interval is then cut into stretches where no
 * unit changes sign, and each unit's sign is recorded per stretch. The envelope code can then fix
 * one factor per unit on a stretch and sum the columns.
 */
#include "combinations/grouped_beam.h"

#include <algorithm>
#include <cmath>

#include "beam/general_beam.h"
#include "beam/polynomial_roots.h"

namespace karvela::combinations {
namespace {

// Places closer than this share of the length are one: the solver merges them the same way.
constexpr double kSamePlace = 1e-12;
// A unit's value below this share of the largest any unit gives is rounding, not an effect: it
// must not put a span into the governing placement.
constexpr double kNothing = 1e-12;

template <std::size_t N>
double Horner(const std::array<double, N>& c, double t) {
    double v = c[N - 1];
    for (std::size_t j = N - 1; j-- > 0;) {
        v = v * t + c[j];
    }
    return v;
}

// The polynomial p(t) rewritten as q(s) = p(s + d).
template <std::size_t N>
std::array<double, N> Shifted(const std::array<double, N>& c, std::size_t degree, double d) {
    std::array<double, N> out = c;
    // Repeated synthetic division, one pass per coefficient from the top. Example, p(t) = t² as
    // {0, 0, 1} with degree 2 and d = 1: the passes give {1, 1, 1} and then {1, 2, 1}, that is (s
    // + 1)². It reads out[degree], so degree must be below N.
    for (std::size_t i = 0; i < degree; ++i) {
        for (std::size_t j = degree; j-- > i;) {
            out[j] += d * out[j + 1];
        }
    }
    return out;
}

// The span holding x: a point on a support counts to the span on its right, the far end to the
// last span.
int SpanOf(const std::vector<Interval>& spans, double x) {
    // Only the spans before the last are tested, so an x past the length lands in the last span;
    // with spans [0,4] and [4,10], x = 4 gives span 1.
    for (std::size_t s = 0; s + 1 < spans.size(); ++s) {
        if (x < spans[s].to) {
            return static_cast<int>(s);
        }
    }
    return static_cast<int>(spans.size()) - 1;
}

double Intensity(const beam::Load& load, double x) {
    const double share = (x - load.from) / (load.to - load.from);
    return load.q1 + share * (load.q2 - load.q1);
}

// A load given to its unit: whole, or its part on each span it covers.
void Distribute(const beam::Load& load, bool patterned, const std::vector<Interval>& spans,
                std::vector<std::vector<beam::Load>>& bySpan) {
    if (!patterned) {
        bySpan[0].push_back(load);
        return;
    }
    if (load.kind != beam::LoadKind::Distributed) {
        // A force or moment goes whole to the span holding its x.
        bySpan[SpanOf(spans, load.x)].push_back(load);
        return;
    }
    // Clipped to each span it overlaps, with q interpolated at the cuts and the given q1 and q2
    // kept at its own ends: a load from 0 to 10 rising from 0 to 10, over [0,4] and [4,10], gives
    // 0 to 4 rising from 0 to 4, and 4 to 10 rising from 4 to 10. A touch at a single point adds
    // nothing.
    for (std::size_t s = 0; s < spans.size(); ++s) {
        const double a = std::max(load.from, spans[s].from);
        const double b = std::min(load.to, spans[s].to);
        if (!(b > a)) {
            continue;
        }
        beam::Load part = load;
        part.from = a;
        part.to = b;
        part.q1 = a == load.from ? load.q1 : Intensity(load, a);
        part.q2 = b == load.to ? load.q2 : Intensity(load, b);
        bySpan[s].push_back(part);
    }
}

bool Acts(const beam::Load& load) {
    // A load that gives nothing makes no unit: a zero force or moment, or a distributed load with
    // no length or with both intensities zero.
    switch (load.kind) {
        case beam::LoadKind::Force:
            return load.F != 0.0;
        case beam::LoadKind::Moment:
            return load.M != 0.0;
        case beam::LoadKind::Distributed:
            break;
    }
    return load.to > load.from && (load.q1 != 0.0 || load.q2 != 0.0);
}

template <std::size_t N>
int Roots(const std::array<double, N>& c, double l, double* roots) {
    return beam::RootsInside(c.data(), static_cast<int>(N) - 1, 0.0, l, roots);
}

// Spans as the solver makes them: between the supports strictly inside, and the ends.
std::vector<Interval> SpansOf(const beam::Model& model) {
    std::vector<double> ends{0.0};
    for (const beam::Support& support : model.supports) {
        if (support.x > 0.0 && support.x < model.length) {
            ends.push_back(support.x);
        }
    }
    ends.push_back(model.length);
    std::sort(ends.begin(), ends.end());
    std::vector<Interval> spans;
    for (std::size_t s = 0; s + 1 < ends.size(); ++s) {
        spans.push_back({ends[s], ends[s + 1]});
    }
    return spans;
}

// The loads of each group, by span for a patterned group; self-weight as a uniform load. A load
// whose group is out of range is left out (Decompose refuses it first).
std::vector<std::vector<std::vector<beam::Load>>> GroupLoads(const GroupedModel& grouped,
                                                             const std::vector<Interval>& spans) {
    // loads[g][s] holds group g's loads on span s, or all of them in one slot; each non-empty slot
    // becomes one unit.
    const beam::Model& model = grouped.model;
    const int groupCount = static_cast<int>(grouped.groups.size());
    std::vector<std::vector<std::vector<beam::Load>>> loads(groupCount);
    for (int g = 0; g < groupCount; ++g) {
        loads[g].resize(grouped.groups[g].patterned ? spans.size() : 1);
    }
    for (std::size_t i = 0; i < model.loads.size() && i < grouped.loadGroup.size(); ++i) {
        const int g = grouped.loadGroup[i];
        if (g >= 0 && g < groupCount && Acts(model.loads[i])) {
            Distribute(model.loads[i], grouped.groups[g].patterned, spans, loads[g]);
        }
    }
    for (std::size_t s = 0; s < model.segments.size(); ++s) {
        const beam::Segment& segment = model.segments[s];
        // A segment without a selfWeightGroup entry puts its self-weight in group 0.
        const int g = s < grouped.selfWeightGroup.size() ? grouped.selfWeightGroup[s] : 0;
        if (segment.selfWeight == 0.0 || g < 0 || g >= groupCount) {
            continue;
        }
        beam::Load weight;
        weight.kind = beam::LoadKind::Distributed;
        weight.from = segment.from;
        weight.to = segment.to;
        weight.q1 = weight.q2 = segment.selfWeight;
        Distribute(weight, grouped.groups[g].patterned, spans, loads[g]);
    }
    return loads;
}

// Empty slots, such as spans that a patterned group leaves unloaded, make no unit.
int UnitsOf(const std::vector<std::vector<std::vector<beam::Load>>>& loads) {
    int count = 0;
    for (const auto& group : loads) {
        for (const auto& span : group) {
            count += span.empty() ? 0 : 1;
        }
    }
    return count;
}

}  // namespace

// Counts the units as Decompose would, without solving.
int CountUnits(const GroupedModel& grouped) {
    return UnitsOf(GroupLoads(grouped, SpansOf(grouped.model)));
}

double ValueOf(const UnitPiece& piece, Quantity quantity, double t) {
    switch (quantity) {
        case kDeflection:
            return Horner(piece.w, t);
        case kMoment:
        case kStress:
            return Horner(piece.M, t);
        case kShear:
        case kQuantities:
            break;
    }
    return Horner(piece.V, t);
}

Basis Decompose(const GroupedModel& grouped) {
    Basis basis;
    const beam::Model& model = grouped.model;
    basis.length = model.length;
    basis.groups = grouped.groups;
    const double L = model.length;
    // The first load without a group in range refuses the whole basis, giving that load's x and
    // index.
    for (std::size_t i = 0; i < model.loads.size(); ++i) {
        if (i >= grouped.loadGroup.size() || grouped.loadGroup[i] < 0 ||
            grouped.loadGroup[i] >= static_cast<int>(grouped.groups.size())) {
            basis.refusal = {beam::Refusal::LoadOutsideBeam, model.loads[i].x, static_cast<int>(i)};
            return basis;
        }
    }

    for (const beam::Support& support : model.supports) {
        basis.supportX.push_back(support.x);
    }
    basis.spans = SpansOf(model);
    std::vector<std::vector<std::vector<beam::Load>>> loads = GroupLoads(grouped, basis.spans);
    const std::size_t groupCount = grouped.groups.size();
    if (UnitsOf(loads) > kMostUnits) {
        basis.refusal = {beam::Refusal::OutOfRange, 0.0, -1};
        return basis;
    }

    // Units are solved on a copy with no loads, self-weight or settlement, given only their own
    // loads; settled, copied before the zeroing, keeps the settlements alone. Since the solutions
    // add, the settlement column plus the factored units give any combination.
    beam::Model unloaded = model;
    unloaded.loads.clear();
    for (beam::Segment& segment : unloaded.segments) {
        segment.selfWeight = 0.0;
    }
    beam::Model settled = unloaded;
    for (beam::Support& support : unloaded.supports) {
        support.settlement = 0.0;
    }
    std::vector<beam::Solution> solutions;
    for (std::size_t g = 0; g < groupCount; ++g) {
        for (std::size_t s = 0; s < loads[g].size(); ++s) {
            if (loads[g][s].empty()) {
                continue;
            }
            basis.units.push_back(
                {static_cast<int>(g), grouped.groups[g].patterned ? static_cast<int>(s) : -1});
            unloaded.loads = std::move(loads[g][s]);
            solutions.push_back(beam::Solve(unloaded));
        }
    }
    // The settlement solve goes last, the column after every unit.
    solutions.push_back(beam::Solve(settled));
    for (const beam::Solution& solution : solutions) {
        if (!solution.ok) {
            basis.refusal = solution.refusal;
            return basis;
        }
    }

    // The common grid: every unit's breakpoints.
    std::vector<double> places;
    for (const beam::Solution& solution : solutions) {
        places.insert(places.end(), solution.breakpoints.begin(), solution.breakpoints.end());
    }
    std::sort(places.begin(), places.end());
    std::vector<double> grid;
    for (const double x : places) {
        // Breakpoints within kSamePlace * L of the last kept one merge into it: with L = 10, 4 and
        // 4 + 1e-13 are one place. The last place is then set to exactly L.
        if (grid.empty() || x - grid.back() > kSamePlace * L) {
            grid.push_back(x);
        }
    }
    grid.back() = L;
    for (std::size_t i = 0; i + 1 < grid.size(); ++i) {
        basis.intervals.push_back({grid[i], grid[i + 1]});
    }
    const int columns = basis.Columns();
    basis.pieces.resize(basis.intervals.size() * columns);
    basis.sectionModulus.assign(basis.intervals.size(), 0.0);
    for (int u = 0; u < columns; ++u) {
        const std::vector<beam::Piece>& own = solutions[u].pieces;
        std::size_t k = 0;
        for (std::size_t i = 0; i < basis.intervals.size(); ++i) {
            const Interval& interval = basis.intervals[i];
            const double middle = 0.5 * (interval.from + interval.to);
            // k only moves forward, and the piece holding the interval's middle covers the whole
            // interval, since the grid has every solve's breakpoints. Shifting by d puts t = 0 at
            // the interval's start.
            while (k + 1 < own.size() && own[k].to <= middle) {
                ++k;
            }
            const beam::Piece& piece = own[k];
            const double d = interval.from - piece.from;
            basis.sectionModulus[i] = piece.Zx;
            UnitPiece& out = basis.pieces[i * columns + u];
            out.w = Shifted(piece.w, 5, d);
            out.M = Shifted(piece.M, 3, d);
            out.V = Shifted(piece.V, 2, d);
        }
        // Appended per column: ReactionExtreme reads unit u at support k at u * supports + k.
        basis.reactions.insert(basis.reactions.end(), solutions[u].reactions.begin(),
                               solutions[u].reactions.end());
    }

    // Where each unit turns sign, and its sign in between.
    const int units = static_cast<int>(basis.units.size());
    for (int q = 0; q < kQuantities; ++q) {
        const Quantity quantity = static_cast<Quantity>(q);
        if (quantity == kStress) {
            continue;  // the moment's
        }
        // scale, the largest magnitude any unit gives at interval ends and middles, sets what
        // counts as zero; the settlement column takes no factor and is left out.
        double scale = 0.0;
        for (std::size_t i = 0; i < basis.intervals.size(); ++i) {
            const double l = basis.intervals[i].to - basis.intervals[i].from;
            for (int u = 0; u < units; ++u) {
                const UnitPiece& piece = basis.Piece(static_cast<int>(i), u);
                for (const double t : {0.0, 0.5 * l, l}) {
                    scale = std::max(scale, std::fabs(ValueOf(piece, quantity, t)));
                }
            }
        }
        basis.scale[q] = scale;
        std::vector<double> cuts;
        double roots[5];
        for (std::size_t i = 0; i < basis.intervals.size(); ++i) {
            const double l = basis.intervals[i].to - basis.intervals[i].from;
            // Between neighbouring cuts, which are the interval's ends and every unit's roots, no
            // unit changes sign.
            cuts.assign({0.0, l});
            for (int u = 0; u < units; ++u) {
                const UnitPiece& piece = basis.Piece(static_cast<int>(i), u);
                const int count = quantity == kDeflection ? Roots(piece.w, l, roots)
                                  : quantity == kMoment   ? Roots(piece.M, l, roots)
                                                          : Roots(piece.V, l, roots);
                cuts.insert(cuts.end(), roots, roots + count);
            }
            std::sort(cuts.begin(), cuts.end());
            double start = 0.0;
            for (std::size_t c = 1; c < cuts.size(); ++c) {
                const double end = c + 1 == cuts.size() ? l : cuts[c];
                // A cut within kSamePlace * L of start is skipped and absorbed into the next
                // stretch. The last stretch is the exception and always ends at l, and Search
                // tests t0 == 0 and t1 == l exactly. Example, L = 10 and a root at 1e-12: the root
                // is skipped, so the first stretch runs from 0 to the next cut.
                if (!(end - start > kSamePlace * L) && c + 1 < cuts.size()) {
                    continue;
                }
                // A root at l itself would otherwise leave an empty last stretch.
                if (!(end > start)) {
                    continue;
                }
                basis.stretches[q].push_back({static_cast<int>(i), start, end});
                const double middle = 0.5 * (start + end);
                // Signs, taken at the stretch's middle, are stored flat at stretch * units + u,
                // with stretch indices running over all intervals of the quantity.
                for (int u = 0; u < units; ++u) {
                    const double v = ValueOf(basis.Piece(static_cast<int>(i), u), quantity, middle);
                    basis.signs[q].push_back(v > kNothing * scale    ? 1
                                             : v < -kNothing * scale ? -1
                                                                     : 0);
                }
                start = end;
            }
        }
    }
    basis.ok = true;
    return basis;
}

}  // namespace karvela::combinations
