#pragma once

#include "analysis/beam_case.h"
#include "analysis/beam_state.h"
#include "analysis/load_inputs.h"
#include "analysis/stiffness_inputs.h"

namespace karvela {

// How a case's typed numbers reach base units.
struct CaseUnits {
    EntryUnits entry;             // lengths and loads
    double secondMoment = 1.0;    // Ix
    double sectionModulus = 1.0;  // Zx typed instead of e
    double modulus = 1.0;         // Young's modulus
    double stress = 1.0;          // maximum stress
};

// The window's units of the case's unit system and force unit, or base units for a case that
// says so.
CaseUnits UnitsOf(const BeamCase& input);

// Ix and Zx of the case's active cross-section mode, by the same rules the window's boxes follow.
// A mode without a usable section gives Ix 0, which the calculation refuses.
SectionFigures SectionOf(const BeamCase& input, char decimalSeparator);

// The beam state a case calculates with, built as the window builds it when it reads every box:
// the support type, the length and position, Young's modulus, the section, then each slot's
// load case with its boxes. A text that is not a number leaves what a fresh slot holds, and a
// load-case code the support type does not offer leaves its slot empty.
BeamState StateOf(const BeamCase& input, char decimalSeparator);

}  // namespace karvela
