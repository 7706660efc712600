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
// A force makes V jump and a couple makes M jump. At a jump the value at the point itself follows
// the loads' own rule (a load counts as passed at its position: the value just right of it; the
// mirror image of a load counts at its position from the other side); the value on the other
// side is a limit that no position takes. It still counts for the extremes, marked by its side:
// the moment under a couple reaches it. Deflection and slope never jump.
enum class Side {
    At,     // the value at x itself
    Left,   // the limit approaching x from the left, at a jump
    Right,  // the limit approaching x from the right, at a jump
};

struct Extreme {
    double value = 0.0;  // m, rad, N.m or N, with its sign
    double x = 0.0;      // m, from the left end
    Side side = Side::At;
};

// The largest and the smallest signed value; for a quantity that is zero everywhere both are 0 at
// x = 0. Of equal values the one nearest x = 0 is kept, and at one position the value at the
// point before a limit beside it.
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
// were offered.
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

// The extremes, and where `jumps` is given the jumps along the beam in increasing x.
BeamExtremes FindExtremes(const BeamPolynomial& beam, const ExtremeGrid& grid = {},
                          ForceJumps* jumps = nullptr);

}  // namespace karvela
