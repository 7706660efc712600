#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "analysis/beam_state.h"
#include "sections/cross_section_choice.h"
#include "units/units.h"

namespace karvela {

// Every input of the main window as one plain value: the boxes as the user typed them (in the
// user's number format and the case's units), the entries chosen in the lists, the options,
// the units and the language. It is what the window shows, the settings store and a case file
// holds; the beam state the calculation reads is derived from it by the input rules.

// One of the three load slots.
struct LoadSlotInput {
    std::int16_t code = 0;  // load-case code, 0 = no load case
    bool ticked = false;    // the slot's check box (the first slot's adds nothing)
    // a1, a2, F1, F2: lengths in mm or in, loads in the force unit per the load kind.
    std::array<std::string, 4> boxes;

    bool operator==(const LoadSlotInput&) const = default;
};

// The cross section: the active mode and what every mode keeps, so that switching modes
// restores a mode's section.
struct SectionInput {
    CrossSectionChoice mode = CrossSectionChoice::UserDefined;
    int shape = 0;                    // user-defined shape 1 to 22, 0 while none is picked
    std::array<std::string, 4> dims;  // the shape's dimension boxes, mm or in
    std::string ixFixed;              // typed Ix, cm4 or in4
    std::string eFixed;               // typed distance to the farthest fibre, mm or in
    // Zx given instead of e, as the command-line tool accepts it; empty in the window.
    std::string zxFixed;
    int family = -1;  // position in ProfileFamilies(), -1 for none
    int size = -1;    // position among the family's sizes, -1 for none

    bool operator==(const SectionInput&) const = default;
};

// The material: a list entry (0 is the prompt, which leaves the typed values) and the two boxes.
struct MaterialInput {
    int entry = 0;
    std::string youngsModulus;  // GPa or ksi
    std::string maxStress;      // MPa or psi

    bool operator==(const MaterialInput&) const = default;
};

struct BeamCase {
    Support support = Support::CantFree;
    std::string length;    // mm or in
    std::string position;  // position Y, mm or in
    std::array<LoadSlotInput, kSlotCount> loads;
    SectionInput section;
    MaterialInput material;
    units::UnitSystem system = units::UnitSystem::SI;
    units::ForceUnit force = units::ForceUnit::Small;
    int language = 0;  // position in the language list
    // The design check's choices: n of the deflection limit L/n, and the profile's own weight
    // added as a load.
    double deflectionLimit = 300.0;
    bool selfWeight = false;
    // The boxes hold base units (m, N, N.m, N/m, Pa, m^4, m^3) instead of the window's units: a
    // case read from the command-line tool's JSON, whose numbers must reach the calculation
    // unchanged.
    bool baseUnits = false;

    bool operator==(const BeamCase&) const = default;
};

}  // namespace karvela
