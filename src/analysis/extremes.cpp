#include "analysis/extremes.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <utility>

namespace karvela {
namespace {

// A segment has at most five roots of any of its polynomials, and one more break than roots.
constexpr int kMaxRoots = 8;

double Evaluate(const double* c, int degree, double t) {
    double v = c[degree];
    for (int j = degree - 1; j >= 0; --j) {
        v = v * t + c[j];
    }
    return v;
}

double EvaluateWithSlope(const double* c, int degree, double t, double& slope) {
    double v = c[degree];
    double d = 0.0;
    for (int j = degree - 1; j >= 0; --j) {
        d = d * t + v;
        v = v * t + c[j];
    }
    slope = d;
    return v;
}

// The root of the polynomial between a and b, where its values have opposite signs (fa at a):
// Newton's steps, falling back to halving the bracket whenever a step would leave it. Near a
// simple root Newton doubles the digits per step; the bracket keeps a flat or doubled root from
// sending it away.
double Refine(const double* c, int degree, double a, double b, double fa) {
    const bool negativeBelow = fa < 0.0;
    double low = a, high = b;
    double t = 0.5 * (a + b);
    for (int step = 0; step < 200; ++step) {
        double slope = 0.0;
        const double f = EvaluateWithSlope(c, degree, t, slope);
        if (f == 0.0) {
            return t;
        }
        if ((f < 0.0) == negativeBelow) {
            low = t;
        } else {
            high = t;
        }
        double next = t - f / slope;
        if (!(next > low && next < high)) {
            next = 0.5 * (low + high);
        }
        if (next == t || !(low < next && next < high)) {
            return t;
        }
        if (std::fabs(next - t) <= 0x1p-50 * std::max(std::fabs(t), b - a)) {
            return next;
        }
        t = next;
    }
    return t;
}

// The roots of the polynomial strictly inside (0, h), increasing, given the points where its
// derivative changes sign (increasing, inside (0, h)): between two of them the polynomial is
// monotone and has a root exactly when its ends differ in sign. A break where the polynomial is
// zero is a root that only touches zero.
int RootsBetween(const double* c, int degree, double h, const double* breaks, int breakCount,
                 double* roots) {
    int count = 0;
    double a = 0.0;
    double fa = c[0];
    for (int k = 0; k <= breakCount; ++k) {
        const double b = k < breakCount ? breaks[k] : h;
        const double fb = Evaluate(c, degree, b);
        if (a > 0.0 && fa == 0.0) {
            roots[count++] = a;
        } else if ((fa < 0.0 && fb > 0.0) || (fa > 0.0 && fb < 0.0)) {
            roots[count++] = Refine(c, degree, a, b, fa);
        }
        a = b;
        fa = fb;
    }
    return count;
}

// Keeps the largest and the smallest value offered; strict comparison keeps the first of equals.
struct Tracker {
    Extreme max{};
    Extreme min{};
    bool any = false;

    void Offer(double value, double x, Side side = Side::At) {
        if (!any || value > max.value) {
            max = {value, x, side};
        }
        if (!any || value < min.value) {
            min = {value, x, side};
        }
        any = true;
    }
    ExtremePair Pair() const { return any ? ExtremePair{max, min} : ExtremePair{}; }
};

struct Trackers {
    Tracker w, theta, M, V;
};

// Is the change from `left` to `right` a load's jump rather than rounding?
bool Jumps(double left, double right, double scale) {
    return std::fabs(right - left) > 1e-9 * scale;
}

// The values just left and just right of every point (the point's own values where there is no
// side), and the largest magnitudes of M and V among them and the points' values: what tells a
// jump from rounding.
struct PointSides {
    std::array<BeamValues, BeamPolynomial::kMaxPoints> left, right;
    double momentScale = 0.0;
    double shearScale = 0.0;

    explicit PointSides(const BeamPolynomial& beam) {
        for (int k = 0; k < beam.pointCount(); ++k) {
            const BeamValues& at = beam.atPoint(k);
            left[k] = k > 0 ? beam.segment(k - 1).At(beam.point(k) - beam.point(k - 1)) : at;
            right[k] = k + 1 < beam.pointCount() ? beam.segment(k).At(0.0) : at;
            for (const BeamValues* v :
                 std::initializer_list<const BeamValues*>{&left[k], &at, &right[k]}) {
                momentScale = std::max(momentScale, std::fabs(v->M));
                shearScale = std::max(shearScale, std::fabs(v->V));
            }
        }
    }
    bool MomentJumps(double side, double at) const { return Jumps(side, at, momentScale); }
    bool ShearJumps(double side, double at) const { return Jumps(side, at, shearScale); }
};

// The interior candidates of one segment, from the bottom of the derivative chain up: the zero
// of V' (where V peaks), the zeros of V (M peaks), of M (theta peaks) and of theta (w peaks).
// Each set brackets the next, since V = dM/dx, M = EI dtheta/dx and theta = -dw/dx.
void OfferSegment(const BeamSegment& segment, double start, double h, Trackers& trackers) {
    double shearPeak[1] = {0.0};
    int shearPeaks = 0;
    if (segment.V[2] != 0.0) {
        const double t = -segment.V[1] / (2.0 * segment.V[2]);
        if (t > 0.0 && t < h) {
            shearPeak[shearPeaks++] = t;
        }
    }
    double shearZeros[kMaxRoots], momentZeros[kMaxRoots], slopeZeros[kMaxRoots];
    const int shearZeroCount =
        RootsBetween(segment.V.data(), 2, h, shearPeak, shearPeaks, shearZeros);
    const int momentZeroCount =
        RootsBetween(segment.M.data(), 3, h, shearZeros, shearZeroCount, momentZeros);
    const int slopeZeroCount =
        RootsBetween(segment.theta.data(), 4, h, momentZeros, momentZeroCount, slopeZeros);
    for (int j = 0; j < shearPeaks; ++j) {
        trackers.V.Offer(Evaluate(segment.V.data(), 2, shearPeak[j]), start + shearPeak[j]);
    }
    for (int j = 0; j < shearZeroCount; ++j) {
        trackers.M.Offer(Evaluate(segment.M.data(), 3, shearZeros[j]), start + shearZeros[j]);
    }
    for (int j = 0; j < momentZeroCount; ++j) {
        trackers.theta.Offer(Evaluate(segment.theta.data(), 4, momentZeros[j]),
                             start + momentZeros[j]);
    }
    for (int j = 0; j < slopeZeroCount; ++j) {
        trackers.w.Offer(Evaluate(segment.w.data(), 5, slopeZeros[j]), start + slopeZeros[j]);
    }
}

// A scan point evaluates the same polynomial as the extreme, so it can only beat the extreme by
// rounding, and only close to it: in a segment without a peak the polynomial is monotone and its
// ends (offered at every point) bound it. The scan points around the max and the min found are
// compared.
void OfferNearby(Tracker& tracker, std::span<const double> x, std::span<const double> line,
                 bool withFirst = true, bool withLast = true) {
    if (line.empty() || line.size() != x.size() || x.back() <= 0.0) {
        return;
    }
    const int last = static_cast<int>(line.size()) - 1;
    const double perPoint = last / x.back();
    const int first = withFirst ? 0 : 1;
    const int end = withLast ? last : last - 1;
    for (const double at : {tracker.max.x, tracker.min.x}) {
        const int centre = static_cast<int>(std::lround(at * perPoint));
        for (int i = std::max(centre - 2, first); i <= std::min(centre + 2, end); ++i) {
            tracker.Offer(line[i], x[i]);
        }
    }
}

}  // namespace

BeamValues InsideBeamAt(const BeamPolynomial& beam, double x) {
    const int last = beam.pointCount() - 1;
    if (last < 1) {
        return beam.At(x);
    }
    if (x == beam.point(0)) {
        return beam.segment(0).At(0.0);
    }
    if (x == beam.point(last)) {
        return beam.segment(last - 1).At(beam.point(last) - beam.point(last - 1));
    }
    return beam.At(x);
}

BeamExtremes FindExtremes(const BeamPolynomial& beam, const ExtremeGrid& grid, ForceJumps* jumps) {
    Trackers trackers;
    const PointSides sides(beam);
    if (jumps != nullptr) {
        jumps->count = 0;
    }
    const int last = beam.pointCount() - 1;
    for (int k = 0; k <= last; ++k) {
        const double x = beam.point(k);
        const BeamValues& at = beam.atPoint(k);
        const BeamValues& left = sides.left[k];
        const BeamValues& right = sides.right[k];
        // Deflection and slope never jump: the point's value and its neighbours' roundings.
        for (const BeamValues* values : {&at, &left, &right}) {
            trackers.w.Offer(values->w, x);
            trackers.theta.Offer(values->theta, x);
        }
        // The beam's moment and shear at a point are its limits from inside the beam: at an end
        // a load on the support goes into the support, and inside a jump has two sides, neither
        // of which is the point's own value by the loads' rule (that may be a side or, for a
        // mirrored load, the other). Where the sides agree up to rounding there is one value.
        const auto offerSides = [&](Tracker& tracker, double BeamValues::*quantity,
                                    bool jumpsHere) {
            if (k == 0 || k == last) {
                tracker.Offer((k == 0 ? right : left).*quantity, x);
                return;
            }
            if (jumpsHere) {
                tracker.Offer(left.*quantity, x, Side::Left);
                tracker.Offer(right.*quantity, x, Side::Right);
                return;
            }
            for (const BeamValues* values : {&at, &left, &right}) {
                tracker.Offer(values->*quantity, x);
            }
        };
        offerSides(trackers.M, &BeamValues::M, sides.MomentJumps(left.M, right.M));
        offerSides(trackers.V, &BeamValues::V, sides.ShearJumps(left.V, right.V));
        // The jumps as the point's own value sees them: at an end only the inner side differs.
        const bool momentJumps =
            sides.MomentJumps(left.M, at.M) || sides.MomentJumps(right.M, at.M);
        const bool shearJumps = sides.ShearJumps(left.V, at.V) || sides.ShearJumps(right.V, at.V);
        if (jumps != nullptr && (momentJumps || shearJumps)) {
            jumps->at[jumps->count++] = {x, left, at, right, shearJumps, momentJumps};
        }
        if (k < last) {
            OfferSegment(beam.segment(k), x, beam.point(k + 1) - x, trackers);
        }
    }
    if (last < 1) {
        return {};
    }
    OfferNearby(trackers.w, grid.x, grid.w);
    OfferNearby(trackers.theta, grid.x, grid.theta);
    // The scan's first and last moment and shear are the ends' own values by the loads' rule;
    // each counts only where it is the beam's (no load on that support).
    OfferNearby(trackers.M, grid.x, grid.M, !sides.MomentJumps(sides.right[0].M, beam.atPoint(0).M),
                !sides.MomentJumps(sides.left[last].M, beam.atPoint(last).M));
    OfferNearby(trackers.V, grid.x, grid.V, !sides.ShearJumps(sides.right[0].V, beam.atPoint(0).V),
                !sides.ShearJumps(sides.left[last].V, beam.atPoint(last).V));
    return {trackers.w.Pair(), trackers.theta.Pair(), trackers.M.Pair(), trackers.V.Pair()};
}

}  // namespace karvela
