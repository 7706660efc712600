#pragma once

#include <array>
#include <span>

#include "analysis/beam_state.h"
#include "analysis/loading_functions.h"

namespace karvela {

// Deflection (m, downward positive), slope (rad, counter-clockwise positive), bending moment
// (N.m, sagging positive) and shear force (N, V = dM/dx) at one position.
struct BeamValues {
    double w = 0.0;
    double theta = 0.0;
    double M = 0.0;
    double V = 0.0;
};

// The beam between two consecutive load or support points. Each quantity is a polynomial in
// t = x - start, where start is the segment's left point; coefficients run from t^0 up.
struct BeamSegment {
    std::array<double, 6> w{};
    std::array<double, 5> theta{};
    std::array<double, 4> M{};
    std::array<double, 3> V{};

    BeamValues At(double t) const;
};

// One active slot made ready for superposition: its loads as its case is calculated (an overhang
// force already replaced by its moment at L), the values its supports leave open at x = 0, and
// whether its mirror image about mid-span is added (+1), subtracted (-1) or not (0).
struct SlotSolution {
    LoadSlot slot;
    InitialValues initial;
    int mirror = 0;
    int code = 0;                // the load case
    double overhangForce = 0.0;  // N, 802 and 902: the force moved to the support as a couple
};

// The slot of load case `code` as the scan calculates it: the positions the input check took as
// lying at L put exactly there, the special cases substituted, the supports solved. False when
// the supports cannot be solved (L <= 0, no support type, no stiffness).
bool SolveSlot(int code, const LoadSlot& entered, double EI, Support support,
               SlotSolution& solution);

// All active slots superposed into one piecewise polynomial over 0 <= x <= L. Its points are 0,
// L and every load position strictly between them (and their mirror images for mirrored slots),
// sorted and distinct. Between two points a segment holds the polynomials; at a point itself the
// values follow the loads' own rule, which a polynomial of either side cannot: a force or moment
// counts as passed at its own position, and the mirror image of a load at L counts at x = 0.
class BeamPolynomial {
public:
    // The three slots, the self-weight and the overhangs' self-weight.
    static constexpr int kMaxSlots = kSlotCount + 2;
    // 0, L, and per slot at most four load positions and their four mirror images.
    static constexpr int kMaxPoints = 2 + kMaxSlots * 8;

    // False, with the polynomial left empty, when EI <= 0 or L <= 0.
    bool Build(std::span<const SlotSolution> slots, double EI, double L);

    double length() const { return L_; }
    int pointCount() const { return pointCount_; }
    // Point k: 0 for k = 0, L for the last; strictly increasing.
    double point(int k) const { return points_[k]; }
    // The values exactly at point k.
    const BeamValues& atPoint(int k) const { return atPoints_[k]; }
    // The segment from point k to point k + 1 (k < pointCount() - 1), exclusive of both.
    const BeamSegment& segment(int k) const { return segments_[k]; }

    // The values at 0 <= x <= L: the point's own values when x is one of the points.
    BeamValues At(double x) const;

    // True when every coefficient and every point's values are finite numbers.
    bool finite() const { return finite_; }

    // The slots as given to Build, and each slot's own values at x = L with every load passed,
    // without its mirror image: what the supports take from it.
    int slotCount() const { return slotCount_; }
    const SlotSolution& slotSolution(int s) const { return slots_[s]; }
    const BeamValues& slotAtEnd(int s) const { return slotAtEnd_[s]; }

private:
    double L_ = 0.0;
    int pointCount_ = 0;
    bool finite_ = false;
    std::array<double, kMaxPoints> points_{};
    std::array<BeamValues, kMaxPoints> atPoints_{};
    std::array<BeamSegment, kMaxPoints - 1> segments_{};
    int slotCount_ = 0;
    std::array<SlotSolution, kMaxSlots> slots_{};
    std::array<BeamValues, kMaxSlots> slotAtEnd_{};
};

// One slot's values at x by its closed forms (loading functions plus supports), with its mirror
// image at L - x when the slot has one. The polynomial's values at its points come from here.
BeamValues SlotValuesAt(const SlotSolution& solution, double EI, double x);

}  // namespace karvela
