#pragma once

#include <array>
#include <vector>

#include "beam/beam_solution.h"
#include "combinations/combination_sets.h"
#include "combinations/grouped_beam.h"

namespace karvela::combinations {

// Placement rule: at every point, for every effect, each unit takes the factor that is adverse
// there: a variable unit (a group on one span, or a group as a whole) acts where it adds to the
// effect and is left off where it relieves it; a permanent group acts as a whole with its
// unfavourable or its favourable factor. The engine is linear, so this is exactly the worst of
// every on/off placement span by span; on a continuous beam of even stiffness it loads the
// adjacent spans for the hogging over a support and alternate spans for the sagging in a span.

// The factor each unit takes in the placement that governs, in the basis's order of the units
// (0: left off).
using Placement = std::vector<double>;

struct GoverningExtreme {
    double value = 0.0;
    double x = 0.0;  // m
    beam::Side side = beam::Side::At;
    int combination = -1;  // index into the combinations given
    Placement placement;
};

struct GoverningPair {
    GoverningExtreme max;
    GoverningExtreme min;
    bool found = false;
};

// One support's largest and smallest force (N, up) and moment (N.m, counter-clockwise); a
// negative smallest force is uplift. x, side: unused.
struct ReactionEnvelope {
    GoverningExtreme forceMax, forceMin, momentMax, momentMin;
};

struct CombinationEnvelope {
    std::array<GoverningPair, kQuantities> extremes;  // those asked for
    std::vector<ReactionEnvelope> reactions;          // in the model's order of the supports
};

// The exact extremes over the beam of the quantities asked for, and the reactions, of one
// combination over every placement. Extremes that tie (to rounding) go to the one nearest x = 0,
// and at one position to the left limit, as the solver's own extremes do.
CombinationEnvelope EnvelopeOf(const Basis& basis, const std::vector<Combination>& combinations,
                               int combination, const std::array<bool, kQuantities>& wanted);

// Folds a combination's envelope into the envelope of several: the larger maximum, the smaller
// minimum; of values equal to rounding the one already held.
void Fold(CombinationEnvelope& into, const CombinationEnvelope& from);

// Every combination of a case: strength kinds give moment, shear and stress (where a segment
// gives Zx), the others deflection (ASCE 7 allowable stress gives them all, as it serves both
// checks); every kind gives reactions.
struct CaseEnvelopes {
    std::vector<CombinationEnvelope> combinations;
    CombinationEnvelope strength;    // over the combinations for strength
    CombinationEnvelope deflection;  // over the combinations of the kind chosen for deflection
};
CaseEnvelopes EnvelopesOf(const Basis& basis, const std::vector<Combination>& combinations,
                          CombinationKind deflectionKind);

// The largest and smallest value of each quantity just right of x (at the far end: from the
// left) over every placement of one combination.
struct PointEnvelope {
    std::array<double, kQuantities> max{};
    std::array<double, kQuantities> min{};
};
// With fromLeft: just left of x (at x = 0, from the right).
PointEnvelope EnvelopeAt(const Basis& basis, const Combination& combination, double x,
                         bool fromLeft = false);

// The envelope as lines for a plot, over the combinations `take` selects: each interval's
// ends (an inner one twice, its left limit first, so a jump stands upright) and an even grid of
// gridCount points from 0 to the length.
struct EnvelopeLines {
    std::vector<double> x;  // m
    std::array<std::vector<double>, kQuantities> max;
    std::array<std::vector<double>, kQuantities> min;
};
EnvelopeLines LinesOf(const Basis& basis, const std::vector<Combination>& combinations,
                      const std::vector<bool>& take, int gridCount);

}  // namespace karvela::combinations
