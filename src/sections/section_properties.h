#pragma once

#include <array>

namespace karvela {

// Second moment of area and elastic section modulus of a user-defined shape (1 to 22, see
// shape_catalogue.h).
//
// dims holds the four dimension fields in metres, in field order; a shape reads only its first
// fieldCount elements, so hidden fields may hold anything. On success Ix (m^4, about the
// horizontal centroidal axis; loads act vertically) and Zx (m^3, Ix over the distance to the
// farthest fibre) are set and the result is true.
//
// A false result means the dimensions give no usable section: a number that is no shape, a failed
// condition (such as B > b for a hollow rectangle), a negative or non-finite dimension, a zero
// length to divide by for Zx, or a result too large for a double. Ix is then always 0. Zx is set
// to 0 when the length Zx divides by was the problem and is left as it was otherwise; it must
// not be used either way.
//
// A true result may still carry Ix = 0 (a rectangle of width 0): whether that can be calculated
// with is the caller's decision.
bool CalcSectionProperties(int shape, double& Ix, const std::array<double, 4>& dims, double& Zx);

}  // namespace karvela
