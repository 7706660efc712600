#pragma once

#include <array>

namespace karvela::beam {

// The real roots of c[0] + c[1] t + ... + c[degree] t^degree strictly inside (lo, hi), in
// increasing order, at most `degree` of them; returns their count. Each root is bracketed between
// the roots of the derivative (found the same way, down to the linear case) and polished by
// Newton's method kept inside its bracket, so no root is missed by a step size and none is
// reported twice. A double root that touches zero without a sign change is found through the
// derivative's root, where the caller evaluates anyway.
int RootsInside(const double* c, int degree, double lo, double hi, double* roots);

// The same, with the roots of the derivative inside (lo, hi) already known (in increasing
// order): the polynomial is monotone between them. A beam's quantities are each other's
// derivatives, so the roots of one bracket those of the next.
int RootsBetween(const double* c, int degree, double lo, double hi, const double* turns,
                 int turnCount, double* roots);

}  // namespace karvela::beam
