#include "analysis/input_check.h"

namespace karvela {

bool CheckInput(const BeamState& state, const AnalysisTexts& texts, std::string& message) {
    const LoadSlot& first = state.slot[0];
    if (first.X > first.L) {
        message = texts.seeLoadCase + " 1:  X > L";
        return false;
    }
    // Every slot's start is tested before any slot's end, so a slot 2 starting beyond the beam is
    // reported before a slot 1 ending beyond it.
    for (int s = 0; s < kSlotCount; ++s) {
        const LoadSlot& slot = state.slot[s];
        if (state.loadCase(s) != 0 &&
            (slot.PosP > slot.L || slot.PosM > slot.L || slot.PosQ1 > slot.L)) {
            message = texts.seeLoadCase + " " + std::to_string(s + 1) + ":  A1 > L";
            return false;
        }
    }
    for (int s = 0; s < kSlotCount; ++s) {
        const LoadSlot& slot = state.slot[s];
        if (state.loadCase(s) != 0 && slot.PosQ2 > slot.L) {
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
