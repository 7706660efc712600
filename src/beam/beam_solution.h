#pragma once

#include <array>
#include <vector>

#include "beam/beam_refusal.h"

namespace karvela::beam {

// Deflection (m, down), slope (rad, counter-clockwise), bending moment (N.m, sagging) and shear
// force (N, V = dM/dx) at one position.
struct Values {
    double w = 0.0;
    double theta = 0.0;
    double M = 0.0;
    double V = 0.0;
};

// The beam between two consecutive breakpoints (the ends, supports, hinges, segment ends, load
// positions and the ends of distributed loads): each quantity a polynomial in t = x - from,
// coefficients from t^0 up. The load is linear along a piece, so w is of degree 5 at most.
struct Piece {
    double from = 0.0;  // m
    double to = 0.0;    // m
    int segment = 0;    // the model's segment the piece lies in
    int span = 0;       // the span (see Span) the piece lies in
    double EI = 0.0;    // N.m^2
    double Zx = 0.0;    // m^3, 0 where no stress is reported
    std::array<double, 6> w{};
    std::array<double, 5> theta{};
    std::array<double, 4> M{};
    std::array<double, 3> V{};
    std::array<double, 2> q{};  // N/m, the load intensity, downward: q = -dV/dx

    Values At(double t) const;
};

// Where a quantity reaches an extreme, and which side of a jump (a force makes V jump, a couple
// makes M jump, a hinge lets theta kink; w never jumps).
enum class Side {
    At,     // the value at x: an end of the range, or a point where the quantity is continuous
    Left,   // the limit approaching x from the left
    Right,  // the limit approaching x from the right
};

struct Extreme {
    double value = 0.0;
    double x = 0.0;  // m
    Side side = Side::At;
};

// The largest and the smallest signed value. Of equal values the one nearest x = 0 is kept, and
// at one position the left limit before the right.
struct ExtremePair {
    Extreme max;
    Extreme min;
};

// Exact extremes, from the roots of each piece's derivative, never from a grid. At the ends of
// the range only the inside limit counts: a load on a support goes into the support.
// stress = M / Zx (Pa, tension at the bottom positive) over the pieces with Zx > 0; hasStress is
// false where there are none and the stress pair is then zero.
struct Extremes {
    ExtremePair w;
    ExtremePair theta;
    ExtremePair M;
    ExtremePair V;
    ExtremePair stress;
    bool hasStress = false;
};

// The stretch between two consecutive supports, or between an end and the nearest support (an
// overhang); a beam without inner supports is one span.
struct Span {
    double from = 0.0;  // m
    double to = 0.0;    // m
    Extremes extremes;
};

// What a support does to the beam, in the order of the model's supports. Up and
// counter-clockwise positive; a spring's force is k w.
struct Reaction {
    double x = 0.0;       // m
    double force = 0.0;   // N
    double moment = 0.0;  // N.m
};

// An end of the beam with no support: an overhang's or a cantilever's tip.
struct FreeEnd {
    double x = 0.0;           // m, 0 or the length
    double deflection = 0.0;  // m, downward
    double slope = 0.0;       // rad, counter-clockwise
};

// Equilibrium of the whole beam: sum of the vertical forces (reactions up minus loads down, N) and
// of the moments about x = 0 (counter-clockwise, N.m). Both are rounding, to be judged against the
// scales: the sums of the magnitudes of the terms that were added.
struct Residual {
    double force = 0.0;
    double moment = 0.0;
    double forceScale = 0.0;
    double momentScale = 0.0;
};

struct Solution {
    bool ok = false;
    RefusalReason refusal;            // why not, when !ok
    double length = 0.0;              // m
    std::vector<Piece> pieces;        // in increasing x, covering 0 to length
    std::vector<double> breakpoints;  // the pieces' ends: 0, ..., length
    std::vector<Reaction> reactions;
    std::vector<Span> spans;
    std::vector<FreeEnd> freeEnds;  // left end first
    Extremes extremes;              // over the whole beam
    Residual residual;
};

// The values just left and just right of x (equal where nothing jumps). At x = 0 and at the
// length both sides give the beam's own value from inside. Outside the beam, or for a solution
// that is not ok, everything is zero.
struct PointValues {
    double x = 0.0;
    Values left;
    Values right;
    bool shearJumps = false;
    bool momentJumps = false;
    bool slopeJumps = false;  // at a hinge
    bool hasStress = false;   // Zx > 0 on the side(s) of x
    double stressLeft = 0.0;  // Pa, M / Zx
    double stressRight = 0.0;
};
PointValues ValuesAt(const Solution& solution, double x);

// Positions for plots and lines: every breakpoint and an even grid of gridCount points from 0 to
// the length (gridCount >= 2; fewer gives the breakpoints alone), sorted, without repeats.
std::vector<double> PlotPositions(const Solution& solution, int gridCount);

}  // namespace karvela::beam
