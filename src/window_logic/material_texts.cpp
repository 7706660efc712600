/*
 * Formats and converts the material values of the input boxes between SI and imperial. Stored
 * values are in GPa for Young's modulus and MPa for maximum stress. SI shows them in general
 * format, and imperial converts them to ksi and psi as whole numbers. A value already typed in one
 * system is converted into the other when the system changes.
 */
#include "window_logic/material_texts.h"

#include <cfenv>
#include <cmath>

#include "units/number_format.h"

namespace karvela {

namespace {

// Pa per shown unit of a material value.
double UnitFactor(MaterialQuantity quantity, units::UnitSystem system) {
    // Young's modulus is shown in GPa or ksi, and every other material value in MPa or psi.
    const bool si = system == units::UnitSystem::SI;
    if (quantity == MaterialQuantity::YoungsModulus) {
        return si ? units::kGigaPascal : units::kKsi;
    }
    return si ? units::kMegaPascal : units::kPsi;
}

std::string WholeNumberText(double value, char decimalSeparator) {
    // Rounds half to even before formatting, so 2.5 shows 2 and 3.5 shows 4.
    return FormatNumber(RoundHalfEven(value), "0", decimalSeparator);
}

}  // namespace

double RoundHalfEven(double value) {
    // nearbyint follows the rounding mode; set it rather than trust whoever ran before.
    const int previous = std::fegetround();
    std::fesetround(FE_TONEAREST);
    const double rounded = std::nearbyint(value);
    // Restores the caller's rounding mode, so the change never leaks out of this call.
    std::fesetround(previous);
    return rounded;
}

MaterialBoxTexts MaterialValueTexts(const MaterialRecord& material, units::UnitSystem system,
                                    char decimalSeparator) {
    if (system == units::UnitSystem::SI) {
        return {FormatGeneral(material.youngsModulus, decimalSeparator),
                FormatGeneral(material.maxStress, decimalSeparator)};
    }
    return {
        WholeNumberText(material.youngsModulus * units::kGigaPascal / units::kKsi,
                        decimalSeparator),
        WholeNumberText(material.maxStress * units::kMegaPascal / units::kPsi, decimalSeparator)};
}

std::optional<std::string> ConvertTypedMaterialValue(std::string_view text,
                                                     MaterialQuantity quantity,
                                                     units::UnitSystem to, char decimalSeparator) {
    // An empty box stays empty and is not an error.
    if (text.empty()) {
        return std::string();
    }
    const std::optional<double> typed = units::ReadLocaleNumber(text, decimalSeparator);
    if (!typed) {
        return std::nullopt;
    }
    // The typed text is in the system being left, so `from` is the other one.
    const units::UnitSystem from =
        to == units::UnitSystem::SI ? units::UnitSystem::Imperial : units::UnitSystem::SI;
    // For example, 200 typed as GPa under SI becomes 200e9 Pa and then about 29008 ksi.
    const double converted = *typed * UnitFactor(quantity, from) / UnitFactor(quantity, to);
    // A huge typed value that overflows to infinity is refused rather than formatted.
    if (!std::isfinite(converted)) {
        return std::nullopt;
    }
    return WholeNumberText(converted, decimalSeparator);
}

}  // namespace karvela
