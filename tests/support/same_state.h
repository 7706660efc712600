#pragma once

#include "analysis/beam_state.h"

namespace karvela::testing {

// Two beam states that calculate alike: support, stiffness, and every slot's code and values,
// compared exactly.
inline bool SameBeamState(const BeamState& a, const BeamState& b) {
    bool same = a.SupportType == b.SupportType && a.E == b.E && a.Ix == b.Ix && a.Zx == b.Zx;
    for (int s = 0; s < kSlotCount; ++s) {
        const LoadSlot& x = a.slot[s];
        const LoadSlot& y = b.slot[s];
        same = same && a.loadCase(s) == b.loadCase(s) && x.LoadKind == y.LoadKind &&
               x.dblA1 == y.dblA1 && x.dblA2 == y.dblA2 && x.L == y.L && x.X == y.X &&
               x.PosP == y.PosP && x.PosM == y.PosM && x.PosQ1 == y.PosQ1 && x.PosQ2 == y.PosQ2 &&
               x.P == y.P && x.M == y.M && x.Q1 == y.Q1 && x.Q2 == y.Q2;
    }
    return same;
}

}  // namespace karvela::testing
