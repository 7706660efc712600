#pragma once

#include <string>

#include "units/units.h"

namespace karvela {

// The unit texts of the input rows for a unit choice: mm or in, and the force unit f as f,
// f/length and f.length.
struct UnitLabelTexts {
    std::string length;       // "mm" / "in"
    std::string force;        // "N", "kN", "Lbf", "kLbf"
    std::string distributed;  // "N/mm"
    std::string moment;       // "N.mm"
    std::string modulus;      // "GPa" / "ksi"
    std::string stress;       // "MPa" / "psi"
};

UnitLabelTexts UnitLabelsFor(units::UnitSystem system, units::ForceUnit force);

}  // namespace karvela
