#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "units/units.h"

namespace karvela {

// The material editor's five fields as the user sees them: numbers in the user's number format,
// Young's modulus in GPa or ksi and the stress in MPa or psi by the editor's unit option.
struct MaterialFields {
    std::string name;
    std::string code;
    std::string youngsModulus;
    std::string poisson;
    std::string maximumStress;
};

// Add stores the shortest general form of the single-precision value (206.8427); Change stores
// exactly four decimals (70.0000).
enum class MaterialLineFormat { General, FourDecimals };

// The file line for the fields: name, code, E in GPa, Poisson's ratio as typed, stress in MPa.
// Every comma becomes a point (decimal commas, but also commas typed in a name) and every
// semicolon becomes the field separator, so a semicolon typed in a field splits the line.
// Control characters (a pasted line break, a tab) become blanks.
// Nothing when the modulus or stress text is not a number; an empty one counts as 0.
std::optional<std::string> BuildMaterialLine(const MaterialFields& fields, units::UnitSystem system,
                                             MaterialLineFormat format, char decimalSeparator);

// The fields shown for a file line: modulus and stress rounded to one decimal in the chosen
// units (halves to even), a stress of 0 left empty, empty file fields left empty.
MaterialFields MaterialFieldsFromLine(std::string_view line, units::UnitSystem system,
                                      char decimalSeparator);

// Replaces (or removes, with an empty optional) every line of `lines` (CR LF separated) equal to
// `selected` regardless of case. Returns whether the text changed.
bool ReplaceMaterialLines(std::string& lines, std::string_view selected,
                          std::optional<std::string_view> replacement);

// Poisson's ratio must lie in [0, 0.5]; a text that is not a number counts as 0.
bool PoissonRatioInRange(std::string_view text, char decimalSeparator);

}  // namespace karvela
