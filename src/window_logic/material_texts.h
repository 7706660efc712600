#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "materials/material_list.h"
#include "units/units.h"

namespace karvela {

// Whole numbers of converted material values: a half goes to the even neighbour.
double RoundHalfEven(double value);

// Young's modulus and maximum stress of a listed material as the two boxes show them: GPa and MPa
// as stored in SI, whole ksi and psi in Imperial, in the user's number format.
struct MaterialBoxTexts {
    std::string youngsModulus;
    std::string maxStress;
};
MaterialBoxTexts MaterialValueTexts(const MaterialRecord& material, units::UnitSystem system,
                                    char decimalSeparator);

// Which typed value a unit switch converts.
enum class MaterialQuantity { YoungsModulus, MaxStress };

// A typed modulus (GPa or ksi) or stress (MPa or psi) re-shown in the units of `to`, as a whole
// number. The empty text stays empty; nothing when the text is not a number, so the box keeps it.
std::optional<std::string> ConvertTypedMaterialValue(std::string_view text,
                                                     MaterialQuantity quantity,
                                                     units::UnitSystem to, char decimalSeparator);

}  // namespace karvela
