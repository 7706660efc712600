#pragma once

#include <array>
#include <initializer_list>

#include "analysis/beam_state.h"
#include "analysis/load_inputs.h"

namespace karvela::testing {

// A load as typed into a slot's boxes, in base units.
struct TypedLoad {
    std::int16_t code = 0;
    double a1 = 0.0;
    double a2 = 0.0;
    double f1 = 0.0;
    double f2 = 0.0;
};

// Builds a state the way the window does: support, stiffness, length, Y, then the load cases
// with their boxes, through the shared input rules.
inline BeamState MakeBeam(Support support, double L, double X,
                          std::initializer_list<TypedLoad> loads, double E = 10000.0,
                          double Ix = 1.0, double Zx = 1e-5) {
    const EntryUnits base{1.0, {1.0, 1.0}};
    std::array<TypedLoad, kSlotCount> slots{};
    int s = 0;
    for (const TypedLoad& load : loads) {
        slots[s++] = load;
    }
    BeamState state;
    ChangeSupportType(state, support, {}, base);
    state.E = E;
    state.Ix = Ix;
    state.Zx = Zx;
    EnterLength(state, L, base);
    EnterPositionY(state, X, base);
    for (s = 0; s < kSlotCount; ++s) {
        PickLoadCase(state, s, slots[s].code, {slots[s].a1, slots[s].a2, slots[s].f1, slots[s].f2},
                     base);
    }
    return state;
}

}  // namespace karvela::testing
