#pragma once

#include <vector>

#include "analysis/beam_scan.h"
#include "analysis/beam_state.h"
#include "analysis/extremes.h"
#include "analysis/reactions.h"

namespace karvela {

// Everything a diagram of the beam shows beyond the scan: the support reactions, the bending
// moment and shear force lines beside the scan's deflection, slope and stress lines, the exact
// extremes of w, theta, M and V, and the jumps of V and M at forces and couples. Signs as in
// beam_state.h; reactions as in reactions.h; V = dM/dx.
struct BeamDiagrams {
    SupportReactions reactions;
    std::vector<double> x;       // m, the 2001 scan positions, x = L i / 2000
    std::vector<double> moment;  // N.m, bending moment at x (the stress line is moment / Zx)
    std::vector<double> shear;   // N, shear force at x
    BeamExtremes extremes;       // over the whole beam, the scan lines included
    ForceJumps jumps;
    // True when the above belong to the scan they were made from, which succeeded.
    bool current = false;
};

// Completes a scan: `scan` must be what DoCalculations made of `state`. False, with `current`
// cleared, when that scan did not succeed. Nothing is solved again (the reactions come from the
// slots the scan's polynomial keeps), so it costs well under half of the scan itself; nothing
// is allocated once the lines have their size.
bool CalcDiagrams(const BeamState& state, const ScanResults& scan, BeamDiagrams& diagrams);

}  // namespace karvela
