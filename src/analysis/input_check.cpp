#include "analysis/input_check.h"

#include <cmath>

namespace karvela {

bool BeyondEnd(double position, double L) {
    return position > L + kEndTolerance * std::fabs(L);
}

double OnBeam(double position, double L) {
    return position > L && !BeyondEnd(position, L) ? L : position;
}

ScanFailure CheckInput(const BeamState& state) {
    const LoadSlot& first = state.slot[0];
    if (BeyondEnd(first.X, first.L)) {
        return {ScanFailureKind::PositionBeyondEnd, 1};
    }
    // Every slot's start is tested before any slot's end, so a slot 2 starting beyond the beam is
    // reported before a slot 1 ending beyond it.
    for (int s = 0; s < kSlotCount; ++s) {
        const LoadSlot& slot = state.slot[s];
        if (state.loadCase(s) != 0 &&
            (BeyondEnd(slot.PosP, slot.L) || BeyondEnd(slot.PosM, slot.L) ||
             BeyondEnd(slot.PosQ1, slot.L))) {
            return {ScanFailureKind::StartBeyondEnd, s + 1};
        }
    }
    for (int s = 0; s < kSlotCount; ++s) {
        const LoadSlot& slot = state.slot[s];
        if (state.loadCase(s) != 0 && BeyondEnd(slot.PosQ2, slot.L)) {
            return {ScanFailureKind::EndBeyondEnd, s + 1};
        }
    }
    if (state.E * state.Ix <= 0.0) {
        return {ScanFailureKind::NoStiffness, 0};
    }
    return {};
}

}  // namespace karvela
