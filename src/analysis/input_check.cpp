#include "analysis/input_check.h"

#include <cmath>

namespace karvela {

bool BeyondEnd(double position, double L) {
    return position > L + kEndTolerance * std::fabs(L);
}

double OnBeam(double position, double L) {
    return position > L && !BeyondEnd(position, L) ? L : position;
}

bool CheckInput(const BeamState& state, const AnalysisTexts& texts, std::string& message) {
    const LoadSlot& first = state.slot[0];
    if (BeyondEnd(first.X, first.L)) {
        message = texts.seeLoadCase + " 1:  X > L";
        return false;
    }
    // Every slot's start is tested before any slot's end, so a slot 2 starting beyond the beam is
    // reported before a slot 1 ending beyond it.
    for (int s = 0; s < kSlotCount; ++s) {
        const LoadSlot& slot = state.slot[s];
        if (state.loadCase(s) != 0 &&
            (BeyondEnd(slot.PosP, slot.L) || BeyondEnd(slot.PosM, slot.L) ||
             BeyondEnd(slot.PosQ1, slot.L))) {
            message = texts.seeLoadCase + " " + std::to_string(s + 1) + ":  A1 > L";
            return false;
        }
    }
    for (int s = 0; s < kSlotCount; ++s) {
        const LoadSlot& slot = state.slot[s];
        if (state.loadCase(s) != 0 && BeyondEnd(slot.PosQ2, slot.L)) {
            message = texts.seeLoadCase + " " + std::to_string(s + 1) + ":  A1 + A2 > L";
            return false;
        }
    }
    if (state.E * state.Ix <= 0.0) {
        message = "EI <= 0";
        return false;
    }
    message = kUndetectedError;
    return true;
}

}  // namespace karvela
