/*
 * Finds the real roots of a low-degree polynomial inside an open interval. RootsInside reduces the
 * problem to RootsBetween by finding the derivative's roots first, recursing one degree lower each
 * time until a linear case is solved directly. RootsBetween then walks the monotone stretches
 * between those turning points and hands each sign change to Polish, which mixes Newton steps with
 * bisection on a bracket that keeps shrinking. Evaluate and Derivative both apply Horner's rule to
 * coefficients stored lowest power first.
 */
#include "beam/polynomial_roots.h"

#include <cmath>

namespace karvela::beam {
namespace {

double Evaluate(const double* c, int degree, double t) {
    double v = c[degree];
    for (int j = degree - 1; j >= 0; --j) {
        v = v * t + c[j];
    }
    return v;
}

// Horner's rule on the coefficients j c[j]. For 1 + 2t + 3t^2 at t = 2 it gives 6, then 6·2 + 2 =
// 14, which is 2 + 6t there.
double Derivative(const double* c, int degree, double t) {
    double v = degree * c[degree];
    for (int j = degree - 1; j >= 1; --j) {
        v = v * t + j * c[j];
    }
    return v;
}

// A root between a and b, where the polynomial's values fa and fb have opposite signs.
double Polish(const double* c, int degree, double a, double b, double fa) {
    double t = 0.5 * (a + b);
    for (int iteration = 0; iteration < 200; ++iteration) {
        const double f = Evaluate(c, degree, t);
        if (f == 0.0) {
            return t;
        }
        // The end whose value has fa's sign moves to t, so the sign change stays between a and b.
        if ((f < 0.0) == (fa < 0.0)) {
            a = t;
            fa = f;
        } else {
            b = t;
        }
        const double d = Derivative(c, degree, t);
        // A Newton step that is undefined, or that would leave (a, b), falls back to the bracket's
        // midpoint, so t never leaves the bracket.
        double next = d != 0.0 ? t - f / d : 0.5 * (a + b);
        if (!(next > a && next < b)) {
            next = 0.5 * (a + b);
        }
        // Stops when Newton no longer moves t, or when the bracket is only a few units in the last
        // place wide.
        if (next == t || b - a <= 4e-16 * (std::fabs(a) + std::fabs(b))) {
            return next;
        }
        t = next;
    }
    return t;
}

}  // namespace

int RootsInside(const double* c, int degree, double lo, double hi, double* roots) {
    while (degree > 0 && c[degree] == 0.0) {
        --degree;
    }
    if (degree <= 0 || !(lo < hi)) {
        return 0;
    }
    if (degree == 1) {
        const double t = -c[0] / c[1];
        if (t > lo && t < hi) {
            roots[0] = t;
            return 1;
        }
        return 0;
    }
    // The derivative's roots split (lo, hi) into stretches where the polynomial is monotone.
    double derivative[5];
    for (int j = 1; j <= degree; ++j) {
        derivative[j - 1] = j * c[j];
    }
    double turns[5];
    const int turnCount = RootsInside(derivative, degree - 1, lo, hi, turns);
    return RootsBetween(c, degree, lo, hi, turns, turnCount, roots);
}

int RootsBetween(const double* c, int degree, double lo, double hi, const double* turns,
                 int turnCount, double* roots) {
    while (degree > 0 && c[degree] == 0.0) {
        --degree;
    }
    if (degree <= 0 || !(lo < hi)) {
        return 0;
    }
    int count = 0;
    double a = lo;
    // For t^2 - 1 on (-2, 2) the only turn is 0. The stretch (-2, 0) runs from 3 to -1 and gives
    // -1; the stretch (0, 2) runs from -1 to 3 and gives 1.
    double fa = Evaluate(c, degree, lo);
    for (int k = 0; k <= turnCount; ++k) {
        const double b = k < turnCount ? turns[k] : hi;
        // A turn that is not above the previous bound gives an empty stretch and is skipped.
        if (!(b > a)) {
            continue;
        }
        const double fb = Evaluate(c, degree, b);
        // A turning point whose value is exactly zero is itself the root. lo is never reported,
        // and neither is hi, which is only ever b.
        if (a > lo && fa == 0.0) {
            roots[count++] = a;
        } else if ((fa < 0.0 && fb > 0.0) || (fa > 0.0 && fb < 0.0)) {
            roots[count++] = Polish(c, degree, a, b, fa);
        }
        a = b;
        fa = fb;
    }
    return count;
}

}  // namespace karvela::beam
