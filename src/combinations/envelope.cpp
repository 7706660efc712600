/*
 * Turns a Basis of unit solutions into load-combination envelopes. Within a stretch each unit
 * keeps one sign, so Adverse fixes one factor per unit and the envelope there is one polynomial;
 * Search takes its extremes from the stretch's ends and its derivative's roots. Settle and
 * ReactionExtreme turn the winners into GoverningExtreme records with their placement, and Fold
 * merges combinations. EnvelopeAt and LinesOf instead value single points with PointValue, placing
 * every unit afresh at each one. EnvelopeOf, EnvelopeAt and LinesOf return empty results unless
 * basis.ok is set.
 */
#include "combinations/envelope.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "beam/polynomial_roots.h"

namespace karvela::combinations {
namespace {

// A unit's value below this share of the largest is rounding: it takes its favourable factor.
constexpr double kNothing = 1e-12;
// A limit that differs from the other side's by less than this share is the value at the point.
constexpr double kJumpShare = 1e-9;
// Values closer than this share are equal for the choice of the one that governs.
constexpr double kTie = 1e-12;

// The two factors each unit may take in one combination.
struct UnitFactors {
    std::vector<double> unfavourable;
    std::vector<double> favourable;
};

// A unit takes the factors of the last term naming its group; a unit whose group has no term keeps
// 0 and 0 and never acts.
UnitFactors FactorsOf(const Basis& basis, const Combination& combination) {
    const std::size_t units = basis.units.size();
    UnitFactors f{std::vector<double>(units, 0.0), std::vector<double>(units, 0.0)};
    for (std::size_t u = 0; u < units; ++u) {
        for (const Term& term : combination.terms) {
            if (term.group == basis.units[u].group) {
                f.unfavourable[u] = term.unfavourable;
                f.favourable[u] = term.favourable;
            }
        }
    }
    return f;
}

// The factor that drives the sum up (or down) where the unit's value has this sign; where it
// gives nothing, the favourable one, so a placement names no span that does not matter.
double Adverse(const UnitFactors& f, std::size_t u, int sign, bool up) {
    // Ordering the two factors first lets the sign alone decide. Example, a variable unit with 1.5
    // and 0: a positive value takes 1.5 upward and 0 downward, a negative one 0 upward and 1.5
    // downward.
    const double high = std::max(f.unfavourable[u], f.favourable[u]);
    const double low = std::min(f.unfavourable[u], f.favourable[u]);
    if (sign == 0) {
        return f.favourable[u];
    }
    return (sign > 0) == up ? high : low;
}

// With a scale of 1e6, anything within 1e-6 of zero gets sign 0.
int SignOf(double value, double scale) {
    return value > kNothing * scale ? 1 : value < -kNothing * scale ? -1 : 0;
}

// Picks a piece's polynomial by its coefficient count: 6 for deflection, 4 for moment, 3 for
// shear.
template <std::size_t N>
const std::array<double, N>& Coefficients(const UnitPiece& piece);
template <>
const std::array<double, 6>& Coefficients<6>(const UnitPiece& piece) {
    return piece.w;
}
template <>
const std::array<double, 4>& Coefficients<4>(const UnitPiece& piece) {
    return piece.M;
}
template <>
const std::array<double, 3>& Coefficients<3>(const UnitPiece& piece) {
    return piece.V;
}

// The quantity whose polynomials, stretches and signs a quantity takes: stress the moment's.
Quantity Source(Quantity quantity) {
    return quantity == kStress ? kMoment : quantity;
}

// What the source is divided by over an interval: Zx for stress; 0 where it is not reported.
double Divisor(const Basis& basis, Quantity quantity, int interval) {
    return quantity == kStress ? basis.sectionModulus[interval] : 1.0;
}

// The envelope's value at t of an interval, with each unit placed for the value found there.
double PointValue(const Basis& basis, const UnitFactors& f, int interval, double t,
                  Quantity quantity, bool up) {
    // A section without Zx gives 0 for stress instead of a division; every other quantity divides
    // by 1.
    const double divisor = Divisor(basis, quantity, interval);
    if (!(divisor > 0.0)) {
        return 0.0;
    }
    const Quantity source = Source(quantity);
    const int units = static_cast<int>(basis.units.size());
    // The column past the last unit is, as Decompose builds it, the solve of the settlements
    // alone; it always takes factor 1. Each unit is placed by its own sign at t, so this is the
    // exact envelope at that point.
    double sum = ValueOf(basis.Piece(interval, units), source, t);
    for (int u = 0; u < units; ++u) {
        const double v = ValueOf(basis.Piece(interval, u), source, t);
        sum += Adverse(f, u, SignOf(v, basis.scale[source]), up) * v;
    }
    return sum / divisor;
}

// stretch stays -1 until a first candidate is offered, and stays so when no stretch has a positive
// divisor, e.g. stress with every Zx zero.
struct Candidate {
    double value = 0.0;
    double x = 0.0;
    beam::Side side = beam::Side::At;
    int stretch = -1;
    int interval = 0;
};

// Whether `offered` beats `held` by more than rounding: mirror images of a symmetric beam differ
// in their last digits, and the one nearest x = 0 (or the combination listed first) should stay.
bool Beats(double offered, double held, bool up) {
    // For values near 100, only a gain above 1e-10 counts.
    const double margin = kTie * std::max(std::fabs(offered), std::fabs(held));
    return up ? offered > held + margin : offered < held - margin;
}

void Offer(Candidate& best, const Candidate& c, bool up) {
    // The first candidate is always taken and later ones only when they beat it, so ties keep the
    // earliest offered; stretches come in increasing x.
    if (best.stretch < 0 || Beats(c.value, best.value, up)) {
        best = c;
    }
}

// The extreme of one quantity, one direction, over every stretch: in each the envelope is one
// polynomial, whose extremes lie at the stretch's ends or where its derivative vanishes.
template <std::size_t N>
Candidate Search(const Basis& basis, const UnitFactors& f, Quantity quantity, bool up) {
    const int units = static_cast<int>(basis.units.size());
    const std::vector<Stretch>& stretches = basis.stretches[Source(quantity)];
    const std::vector<signed char>& signs = basis.signs[Source(quantity)];
    std::vector<double> chosen(units);
    Candidate best;
    for (std::size_t s = 0; s < stretches.size(); ++s) {
        const Stretch& stretch = stretches[s];
        const Interval& interval = basis.intervals[stretch.interval];
        const double l = interval.to - interval.from;
        const double divisor = Divisor(basis, quantity, stretch.interval);
        if (!(divisor > 0.0)) {
            continue;
        }
        std::array<double, N> p = Coefficients<N>(basis.Piece(stretch.interval, units));
        for (int u = 0; u < units; ++u) {
            // signs is flat, unit u of stretch s at s * units + u; stretches end at every unit's
            // roots, so that sign, and so the factor, hold over the whole stretch.
            const double factor = Adverse(f, u, signs[s * units + u], up);
            if (factor != 0.0) {
                const std::array<double, N>& c = Coefficients<N>(basis.Piece(stretch.interval, u));
                for (std::size_t j = 0; j < N; ++j) {
                    p[j] += factor * c[j];
                }
            }
        }
        // Dividing by Zx scales the polynomial without moving its extremes.
        if (divisor != 1.0) {
            for (double& c : p) {
                c /= divisor;
            }
        }
        const auto value = [&p](double t) {
            double v = p[N - 1];
            for (std::size_t j = N - 1; j-- > 0;) {
                v = v * t + p[j];
            }
            return v;
        };
        const int i = stretch.interval;
        const int at = static_cast<int>(s);
        beam::Side startSide = beam::Side::At;
        // The start of an inner interval holds the limit from the right; Settle turns it into At
        // when the other side agrees.
        if (stretch.t0 == 0.0 && interval.from > 0.0) {
            startSide = beam::Side::Right;
        }
        Offer(best, {value(stretch.t0), interval.from + stretch.t0, startSide, at, i}, up);
        double derivative[N - 1];
        for (std::size_t j = 1; j < N; ++j) {
            derivative[j - 1] = static_cast<double>(j) * p[j];
        }
        double roots[N];
        const int count =
            beam::RootsInside(derivative, static_cast<int>(N) - 2, stretch.t0, stretch.t1, roots);
        for (int r = 0; r < count; ++r) {
            Offer(best, {value(roots[r]), interval.from + roots[r], beam::Side::At, at, i}, up);
        }
        beam::Side endSide = beam::Side::At;
        // Decompose ends each interval's last stretch at exactly l, as it starts the first at
        // exactly 0, so these exact tests hold.
        if (stretch.t1 == l && interval.to < basis.length) {
            endSide = beam::Side::Left;
        }
        Offer(best, {value(stretch.t1), interval.from + stretch.t1, endSide, at, i}, up);
    }
    return best;
}

// scale is the larger magnitude of this combination's maximum and minimum. Example: a Left
// candidate of 50 where the next interval starts at 50 + 1e-9, with scale 100: the gap is under
// 1e-7, so the side becomes At.
GoverningExtreme Settle(const Basis& basis, const UnitFactors& f, const Candidate& c,
                        Quantity quantity, bool up, double scale, int combination) {
    GoverningExtreme e;
    e.value = c.value;
    e.x = c.x;
    e.side = c.side;
    e.combination = combination;
    double other = c.value;
    const int intervals = static_cast<int>(basis.intervals.size());
    if (c.side == beam::Side::Left && c.interval + 1 < intervals) {
        other = PointValue(basis, f, c.interval + 1, 0.0, quantity, up);
    } else if (c.side == beam::Side::Right && c.interval > 0) {
        const Interval& before = basis.intervals[c.interval - 1];
        other = PointValue(basis, f, c.interval - 1, before.to - before.from, quantity, up);
    }
    if (std::fabs(other - c.value) <= kJumpShare * scale) {
        e.side = beam::Side::At;
    }
    const int units = static_cast<int>(basis.units.size());
    e.placement.resize(units);
    for (int u = 0; u < units; ++u) {
        // The placement is the factor each unit took in the winning stretch, as Search summed it.
        e.placement[u] =
            c.stretch < 0 ? 0.0
                          : Adverse(f, u, basis.signs[Source(quantity)][c.stretch * units + u], up);
    }
    return e;
}

// A reaction is one number per unit, so each unit is simply placed by the sign of its own
// reaction; unit u's reaction at a support is read at u * supports + support, and the settlement
// column, last, adds at factor 1.
GoverningExtreme ReactionExtreme(const Basis& basis, const UnitFactors& f, int support, bool moment,
                                 bool up, int combination) {
    const int units = static_cast<int>(basis.units.size());
    const std::size_t supports = basis.supportX.size();
    const auto part = [&](int u) {
        const beam::Reaction& r = basis.reactions[u * supports + support];
        return moment ? r.moment : r.force;
    };
    double scale = 0.0;
    for (int u = 0; u < units; ++u) {
        scale = std::max(scale, std::fabs(part(u)));
    }
    GoverningExtreme e;
    e.x = basis.supportX[support];
    e.combination = combination;
    e.value = part(units);
    e.placement.resize(units);
    for (int u = 0; u < units; ++u) {
        e.placement[u] = Adverse(f, u, SignOf(part(u), scale), up);
        e.value += e.placement[u] * part(u);
    }
    return e;
}

}  // namespace

// combination must index into combinations and is written into each extreme. A quantity not
// wanted, or with no candidate, keeps found false.
CombinationEnvelope EnvelopeOf(const Basis& basis, const std::vector<Combination>& combinations,
                               int combination, const std::array<bool, kQuantities>& wanted) {
    CombinationEnvelope out;
    if (!basis.ok) {
        return out;
    }
    const UnitFactors f = FactorsOf(basis, combinations[combination]);
    for (int q = 0; q < kQuantities; ++q) {
        if (!wanted[q]) {
            continue;
        }
        const Quantity quantity = static_cast<Quantity>(q);
        // pair[0] is the maximum, pair[1] the minimum; N is each quantity's coefficient count.
        Candidate pair[2];
        for (const bool up : {true, false}) {
            switch (quantity) {
                case kDeflection:
                    pair[up ? 0 : 1] = Search<6>(basis, f, quantity, up);
                    break;
                case kMoment:
                case kStress:
                    pair[up ? 0 : 1] = Search<4>(basis, f, quantity, up);
                    break;
                case kShear:
                case kQuantities:
                    pair[up ? 0 : 1] = Search<3>(basis, f, quantity, up);
                    break;
            }
        }
        // Both directions search the same stretches, so if the upward search found nothing,
        // neither did the other.
        if (pair[0].stretch < 0) {
            continue;
        }
        const double scale = std::max(std::fabs(pair[0].value), std::fabs(pair[1].value));
        GoverningPair& governing = out.extremes[q];
        governing.found = true;
        governing.max = Settle(basis, f, pair[0], quantity, true, scale, combination);
        governing.min = Settle(basis, f, pair[1], quantity, false, scale, combination);
    }
    for (std::size_t s = 0; s < basis.supportX.size(); ++s) {
        const int support = static_cast<int>(s);
        out.reactions.push_back({ReactionExtreme(basis, f, support, false, true, combination),
                                 ReactionExtreme(basis, f, support, false, false, combination),
                                 ReactionExtreme(basis, f, support, true, true, combination),
                                 ReactionExtreme(basis, f, support, true, false, combination)});
    }
    return out;
}

// Strict Beats keeps the held extreme on ties, so the combination folded first stays.
void Fold(CombinationEnvelope& into, const CombinationEnvelope& from) {
    const auto higher = [](GoverningExtreme& held, const GoverningExtreme& offered) {
        if (Beats(offered.value, held.value, true)) {
            held = offered;
        }
    };
    const auto lower = [](GoverningExtreme& held, const GoverningExtreme& offered) {
        if (Beats(offered.value, held.value, false)) {
            held = offered;
        }
    };
    for (int q = 0; q < kQuantities; ++q) {
        const GoverningPair& offered = from.extremes[q];
        GoverningPair& held = into.extremes[q];
        if (!offered.found) {
            continue;
        }
        // Taken whole, since held's default zero would otherwise stay wherever every offered
        // maximum is negative.
        if (!held.found) {
            held = offered;
            continue;
        }
        higher(held.max, offered.max);
        lower(held.min, offered.min);
    }
    if (into.reactions.empty()) {
        into.reactions = from.reactions;
        return;
    }
    for (std::size_t s = 0; s < into.reactions.size() && s < from.reactions.size(); ++s) {
        higher(into.reactions[s].forceMax, from.reactions[s].forceMax);
        lower(into.reactions[s].forceMin, from.reactions[s].forceMin);
        higher(into.reactions[s].momentMax, from.reactions[s].momentMax);
        lower(into.reactions[s].momentMin, from.reactions[s].momentMin);
    }
}

CaseEnvelopes EnvelopesOf(const Basis& basis, const std::vector<Combination>& combinations,
                          CombinationKind deflectionKind) {
    CaseEnvelopes out;
    out.combinations.reserve(combinations.size());
    for (int c = 0; c < static_cast<int>(combinations.size()); ++c) {
        const CombinationKind kind = combinations[c].kind;
        const bool strength = ForStrength(kind);
        // Non-strength kinds give deflection only; Allowable gives deflection whatever ForStrength
        // says. The flags follow the order of Quantity.
        const bool deflection = !strength || kind == CombinationKind::Allowable;
        out.combinations.push_back(
            EnvelopeOf(basis, combinations, c, {deflection, strength, strength, strength}));
        if (strength) {
            Fold(out.strength, out.combinations.back());
        }
        if (kind == deflectionKind) {
            Fold(out.deflection, out.combinations.back());
        }
    }
    return out;
}

namespace {

// The interval holding x and x's place in it: from the right, or from the left at an inner end.
std::pair<int, double> Locate(const Basis& basis, double x, bool fromLeft) {
    // Example, intervals [0,2] and [2,5]: x = 2 gives interval 1 at t = 0, or with fromLeft
    // interval 0 at t = 2. An x outside the beam clamps to t = 0 of the first interval or t = l of
    // the last.
    const auto it = std::upper_bound(basis.intervals.begin(), basis.intervals.end(), x,
                                     [](double at, const Interval& i) { return at < i.from; });
    int i = std::max(0, static_cast<int>(it - basis.intervals.begin()) - 1);
    if (fromLeft && i > 0 && x == basis.intervals[i].from) {
        --i;
    }
    const double l = basis.intervals[i].to - basis.intervals[i].from;
    return {i, std::clamp(x - basis.intervals[i].from, 0.0, l)};
}

}  // namespace

PointEnvelope EnvelopeAt(const Basis& basis, const Combination& combination, double x,
                         bool fromLeft) {
    PointEnvelope out;
    if (!basis.ok || basis.intervals.empty()) {
        return out;
    }
    const auto [i, t] = Locate(basis, x, fromLeft);
    const UnitFactors f = FactorsOf(basis, combination);
    for (int q = 0; q < kQuantities; ++q) {
        // Maximum and minimum are placed apart, so each may use its own placement.
        out.max[q] = PointValue(basis, f, i, t, static_cast<Quantity>(q), true);
        out.min[q] = PointValue(basis, f, i, t, static_cast<Quantity>(q), false);
    }
    return out;
}

EnvelopeLines LinesOf(const Basis& basis, const std::vector<Combination>& combinations,
                      const std::vector<bool>& take, int gridCount) {
    EnvelopeLines lines;
    if (!basis.ok || basis.intervals.empty()) {
        return lines;
    }
    std::vector<UnitFactors> factors;
    // Only the first take.size() combinations can be chosen.
    for (std::size_t c = 0; c < combinations.size() && c < take.size(); ++c) {
        if (take[c]) {
            factors.push_back(FactorsOf(basis, combinations[c]));
        }
    }
    // Each position with whether it is the left limit at an inner interval end.
    std::vector<std::pair<double, bool>> points;
    for (std::size_t i = 0; i < basis.intervals.size(); ++i) {
        if (i > 0) {
            // An inner end goes in twice, flagged true for its left limit and false for its right
            // one.
            points.push_back({basis.intervals[i].from, true});
        }
        points.push_back({basis.intervals[i].from, false});
    }
    points.push_back({basis.length, false});
    // Grid points stop short of the length, which is added above: length 6 and gridCount 4 give 0,
    // 2 and 4; a gridCount below 2 adds none.
    for (int g = 0; g + 1 < gridCount; ++g) {
        points.push_back({basis.length * g / (gridCount - 1), false});
    }
    // Left limits before right ones at one x; a grid point on an end adds nothing.
    std::sort(points.begin(), points.end(), [](const auto& a, const auto& b) {
        return a.first != b.first ? a.first < b.first : a.second > b.second;
    });
    // unique drops only exact duplicates, such as the grid's 0 and the first interval's start; a
    // grid point merely near an end stays.
    points.erase(std::unique(points.begin(), points.end()), points.end());
    for (const auto& [x, fromLeft] : points) {
        const auto [i, t] = Locate(basis, x, fromLeft);
        lines.x.push_back(x);
        for (int q = 0; q < kQuantities; ++q) {
            const Quantity quantity = static_cast<Quantity>(q);
            double most = 0.0, least = 0.0;
            // With no combination selected, every value stays 0.
            for (std::size_t c = 0; c < factors.size(); ++c) {
                const double high = PointValue(basis, factors[c], i, t, quantity, true);
                const double low = PointValue(basis, factors[c], i, t, quantity, false);
                most = c == 0 ? high : std::max(most, high);
                least = c == 0 ? low : std::min(least, low);
            }
            lines.max[q].push_back(most);
            lines.min[q].push_back(least);
        }
    }
    return lines;
}

}  // namespace karvela::combinations
