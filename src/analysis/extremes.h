#pragma once

#include <array>
#include <span>

#include "analysis/beam_polynomial.h"

namespace karvela {

// The true extremes of the beam, not only the best of the 2001 scan points: per segment of the
// piecewise polynomial the ends and the roots of its derivative (w at the zeros of theta, theta
// at the zeros of M, M at the zeros of V, V where the load's intensity is zero), together with
// the beam's points under their own rule.
//
// A force makes V jump and a couple makes M jump. The extremes are the beam's: at x = 0 the limit
// from the right, at x = L the limit from the left (a load on a support goes into the support and
// stresses nothing), at a jump inside the beam both limits, each marked by its side. The value at
// a point by the loads' own rule (a load counts as passed at its position) is not the beam's at a
// jump, and at an end it may be none of the beam's. Deflection and slope never jump. So a beam
// and its mirror image have the same extremes.
enum class Side {
    At,     // the beam's value at x: an end, or a point where it does not jump
    Left,   // the limit approaching x from the left, at a jump inside the beam
    Right,  // the limit approaching x from the right, at a jump inside the beam
};

struct Extreme {
    double value = 0.0;  // m, rad, N.m or N, with its sign
    double x = 0.0;      // m, from the left end
    Side side = Side::At;
};

// The largest and the smallest signed value; for a quantity that is zero everywhere both are 0 at
// x = 0. Of equal values the one nearest x = 0 is kept, and at one position the left limit before
// the right.
struct ExtremePair {
    Extreme max;
    Extreme min;
};

struct BeamExtremes {
    ExtremePair w;      // deflection, m, downward positive
    ExtremePair theta;  // slope, rad, counter-clockwise positive
    ExtremePair M;      // bending moment, N.m, sagging positive
    ExtremePair V;      // shear force, N
};

// Scan lines whose values also count (optional, each empty or of kScanPoints values at
// x = L i / 2000): a scan point may round a unit above the polynomial's value at the true
// extreme, and the exact extreme is never smaller than the grid's. Only the scan points next to
// the extremes found are compared: anywhere else the polynomial is monotone between values that
// were offered. An end's moment or shear there counts only where no load acts on that end.
struct ExtremeGrid {
    std::span<const double> x, w, theta, M, V;
};

// Where V or M jumps: a point of the beam with the values just left of it (from x = 0 on), at it,
// and just right of it (up to x = L). At x = 0 only the right side and at x = L only the left side
// can differ from the value at the point. A change smaller than 1e-9 of the quantity's largest
// magnitude is rounding, not a load, and does not count.
struct ForceJump {
    double x = 0.0;  // m
    BeamValues left;
    BeamValues at;
    BeamValues right;
    bool shearJumps = false;
    bool momentJumps = false;
};

struct ForceJumps {
    int count = 0;
    std::array<ForceJump, BeamPolynomial::kMaxPoints> at{};
};

// The beam's own values at 0 <= x <= L: the polynomial's, but at an end its limit from inside,
// where the point's value would count a load on the support as passed.
BeamValues InsideBeamAt(const BeamPolynomial& beam, double x);

// The extremes, and where `jumps` is given the jumps along the beam in increasing x.
BeamExtremes FindExtremes(const BeamPolynomial& beam, const ExtremeGrid& grid = {},
                          ForceJumps* jumps = nullptr);

}  // namespace karvela
