#pragma once

#include <string>
#include <vector>

#include "analysis/beam_scan.h"
#include "analysis/beam_state.h"
#include "design/design_check.h"
#include "sections/profile_tables.h"

namespace karvela {

// One size of a family as the search saw it.
struct SizeCandidate {
    int position = 0;                   // in the family's size list (table order)
    const ProfileSize* size = nullptr;  // the family's own row
    // The table publishes Ix and Zx. A size without them is listed, never calculated or chosen.
    bool available = false;
    bool calculated = false;  // the scan ran to the end
    DesignCheck check;        // of that scan
    bool passes = false;      // calculated and every check passes
};

struct SizeSearchResult {
    // Every size of the family, lightest first by mass per metre; of equal masses the larger
    // margin (the lower governing utilisation) first, then table order; sizes without a mass
    // come last.
    std::vector<SizeCandidate> ranked;
    int chosen = -1;  // index into ranked of the lightest size that passes; -1 when none does
    // Why the scan refused a size (the loads are the same for every size, so one refusal is the
    // reason for all): kind None when every available size was calculated.
    ScanFailure scanFailure;

    const SizeCandidate* lightestPassing() const { return chosen >= 0 ? &ranked[chosen] : nullptr; }
};

// Runs the full scan of every size of the family on a copy of the state, with the size's Ix and
// Zx and, when withSelfWeight, the size's own weight as the self-weight (none otherwise), and
// checks each against the limits. `scratch` holds the lines between sizes; its contents are
// those of the last size afterwards.
SizeSearchResult FindLightestSize(const BeamState& state, const ProfileFamily& family,
                                  const DesignLimits& limits, bool withSelfWeight,
                                  ScanResults& scratch, const ScanOptions& options = {});
SizeSearchResult FindLightestSize(const BeamState& state, const ProfileFamily& family,
                                  const DesignLimits& limits, bool withSelfWeight);

}  // namespace karvela
