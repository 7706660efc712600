#pragma once

#include <span>

#include "analysis/beam_polynomial.h"

namespace karvela {

// The bending moment (N.m, sagging positive) and shear force (N, V = dM/dx: positive when the
// part left of a cut is pushed up) at the 2001 scan points, x = L i / 2000 (the last exactly L).
// The points follow the stress line's rules: a scan point that is one of the beam's points takes
// that point's values (a force or couple there counts as passed, so V and M are those just right
// of it), every other point its segment's polynomial, computed with the scan's own arithmetic.
// Hence the stress line is exactly moment * (1 / Zx) wherever Zx > 0.
//
// Each span holds kScanPoints values; `x` receives the positions in m. They are only written when
// x does not already hold them for this length (its last value is L), so a caller that keeps
// its lines pays for the positions once per length. An empty polynomial gives zero forces.
void ScanForceLines(const BeamPolynomial& beam, std::span<double> x, std::span<double> moment,
                    std::span<double> shear);

// The kScanPoints positions x = L i / 2000 into `x`, each exactly as ScanPointX gives it, without
// a division per point where the processor can.
void ScanPositions(double L, std::span<double> x);

}  // namespace karvela
