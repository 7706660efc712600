#pragma once

#include <array>
#include <vector>

#include "beam/beam_model.h"
#include "beam/beam_refusal.h"
#include "beam/beam_solution.h"
#include "combinations/load_groups.h"

namespace karvela::combinations {

// A general beam whose loads and self-weights belong to groups. The model holds characteristic
// values in base units; the settlements of its supports are imposed as given in every
// combination (factor 1), since no group owns them.
struct GroupedModel {
    beam::Model model;
    std::vector<LoadGroup> groups;
    std::vector<int> loadGroup;        // per model.loads, an index into groups
    std::vector<int> selfWeightGroup;  // per model.segments
};

// A piece of load that acts or not on its own: a patterned group on one span, any other group
// as a whole (span -1). Spans as the solver counts them: between supports, and the overhangs.
struct Unit {
    int group = 0;
    int span = -1;
};

// kStress is M / Zx (Pa, tension at the bottom positive) where the segment gives Zx: it takes the
// moment's polynomials, stretches and signs, divided by the interval's section modulus.
enum Quantity { kDeflection, kMoment, kShear, kStress, kQuantities };

// One unit's deflection (m), moment (N.m) and shear (N) over one interval of the common grid:
// polynomials in t = x - from, coefficients from t^0 up.
struct UnitPiece {
    std::array<double, 6> w{};
    std::array<double, 4> M{};
    std::array<double, 3> V{};
};

struct Interval {
    double from = 0.0;  // m
    double to = 0.0;    // m
};

// Part of an interval where no unit's quantity changes sign: there the adverse placement of
// every unit is one and the same, so the envelope is a single polynomial.
struct Stretch {
    int interval = 0;
    double t0 = 0.0;  // m from the interval's start
    double t1 = 0.0;
};

// The beam solved once per unit: the engine is linear, so any combination and any placement is
// a sum of these with factors. Column units.size() of each row is the settlements' part.
struct Basis {
    bool ok = false;
    beam::RefusalReason refusal;  // why not, when !ok
    double length = 0.0;          // m
    std::vector<LoadGroup> groups;
    std::vector<Interval> spans;
    std::vector<double> supportX;  // m, in the model's order of the supports
    std::vector<Unit> units;
    std::vector<Interval> intervals;        // the union of every unit's breakpoints
    std::vector<double> sectionModulus;     // m^3 per interval; 0 where no stress is reported
    std::vector<UnitPiece> pieces;          // [interval * (units + 1) + unit]
    std::vector<beam::Reaction> reactions;  // [unit * supports + support], settlements last
    std::array<std::vector<Stretch>, kQuantities> stretches;
    // Each unit's sign (+1, -1, or 0 where it gives nothing) on each stretch:
    // [stretch * units + unit].
    std::array<std::vector<signed char>, kQuantities> signs;
    std::array<double, kQuantities> scale{};  // the largest magnitude any unit gives

    int Columns() const { return static_cast<int>(units.size()) + 1; }
    const UnitPiece& Piece(int interval, int unit) const {
        return pieces[static_cast<std::size_t>(interval) * Columns() + unit];
    }
};

// The most units a beam is combined with. Time and memory grow with their square (every unit's
// sign on every stretch where one of them turns): a hundred leaves a large beam at a fraction
// of a second, five spans of four groups make twenty.
inline constexpr int kMostUnits = 100;

// How many units the model makes, without solving: what a reader checks against kMostUnits.
int CountUnits(const GroupedModel& grouped);

// Splits the loads into units and solves each. More than kMostUnits: refused as OutOfRange. A beam
// the solver refuses gives !ok and the reason; so does a group index out of range (reported as
// Refusal::LoadOutsideBeam at the load).
Basis Decompose(const GroupedModel& grouped);

// The value of one quantity of a piece at t; for kStress the moment (the caller divides).
double ValueOf(const UnitPiece& piece, Quantity quantity, double t);

}  // namespace karvela::combinations
