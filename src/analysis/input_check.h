#pragma once

#include "analysis/beam_state.h"
#include "analysis/scan_failure.h"

namespace karvela {

// Typed distances are decimal numbers rounded to doubles, so a load that ends exactly at the beam's
// end can come out a unit or two in the last place beyond it (0.1 + 0.2 > 0.3; 1.95 units of
// 2^-52 L is the most seen over all whole and tenth millimetre and inch pairs). A position that
// passes L by at most kEndTolerance * L is taken as lying at L.
inline constexpr double kEndTolerance = 4.0 * 0x1p-52;

// True when the position lies beyond the end x = L by more than rounding.
bool BeyondEnd(double position, double L);

// The position, or L when it lies past L within rounding: a load accepted as ending at L is then
// calculated at L (a force at the free end acts on the end's point).
double OnBeam(double position, double L);

// The gate before the scan. Returns the first failing test: Y beyond the beam, a load starting
// beyond it (all slots), a load ending beyond it (all slots), no stiffness; kind None when all
// pass. Comparisons are strict: equal to L passes, and so does a value that passes L by rounding
// only (BeyondEnd).
ScanFailure CheckInput(const BeamState& state);

}  // namespace karvela
