/*
 * Turns the texts typed in boxes into numbers in base units, and base-unit results back into the
 * units shown. ReadLocaleNumber checks the text's shape itself and rebuilds it with a point for
 * from_chars. UnitFactor looks a name up in a fixed table. SetValueFromUnit joins the two and
 * writes its target only when both succeed and the product is finite. The other functions pick a
 * factor from the unit system, and for loads from the force and distance options, using the
 * constants of units.h.
 */
#include "units/units.h"

#include <array>
#include <charconv>
#include <cmath>
#include <string>
#include <utility>

namespace karvela::units {
namespace {

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

}  // namespace

std::optional<double> ReadLocaleNumber(std::string_view text, char decimalSeparator) {
    // Only the truly empty box is 0; a box of blanks holds no number and keeps the value.
    if (text.empty()) {
        return 0.0;
    }
    while (!text.empty() && IsBlank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && IsBlank(text.back())) {
        text.remove_suffix(1);
    }
    if (text.empty()) {
        return std::nullopt;
    }

    // Validate the shape ourselves and hand from_chars a text with a point: unlike strtod it
    // ignores the C locale, which the GUI toolkit sets from the user's environment.
    std::string plain;
    plain.reserve(text.size());
    std::size_t at = 0;
    // At most one leading sign is copied; a second sign is left in the text and later refuses it.
    if (text[at] == '+' || text[at] == '-') {
        plain += text[at++];
    }
    // Digits may stand before or after the separator, so with a comma "3,5", "3," and ",5" all
    // pass, but a lone sign or separator is refused below.
    bool mantissaDigits = false;
    while (at < text.size() && IsDigit(text[at])) {
        plain += text[at++];
        mantissaDigits = true;
    }
    // A point typed in a comma locale stops the scan here and is then refused as leftover text.
    if (at < text.size() && text[at] == decimalSeparator) {
        plain += '.';
        ++at;
        while (at < text.size() && IsDigit(text[at])) {
            plain += text[at++];
            mantissaDigits = true;
        }
    }
    if (!mantissaDigits) {
        return std::nullopt;
    }
    // The exponent must carry at least one digit: "1e" and "1e+" give nothing.
    if (at < text.size() && (text[at] == 'E' || text[at] == 'e')) {
        plain += 'e';
        ++at;
        if (at < text.size() && (text[at] == '+' || text[at] == '-')) {
            plain += text[at++];
        }
        bool exponentDigits = false;
        while (at < text.size() && IsDigit(text[at])) {
            plain += text[at++];
            exponentDigits = true;
        }
        if (!exponentDigits) {
            return std::nullopt;
        }
    }
    // Any leftover character, such as a letter, an inner blank or a second separator, refuses the
    // whole text.
    if (at != text.size()) {
        return std::nullopt;
    }

    const bool negative = plain.front() == '-';
    // The sign is removed before from_chars, which does not accept a leading '+', and is put back
    // by negation, so "-0" yields a negative zero.
    const char* first = plain.data() + ((plain.front() == '+' || negative) ? 1 : 0);
    const char* last = plain.data() + plain.size();
    double magnitude = 0.0;
    const auto [end, error] = std::from_chars(first, last, magnitude);
    if (error == std::errc::result_out_of_range) {
        // Too small for a double reads as 0; too large is not a number we can hold.
        const bool tiny = plain.find("e-") != std::string::npos;
        if (!tiny) {
            return std::nullopt;
        }
        magnitude = 0.0;
    } else if (error != std::errc() || end != last || !std::isfinite(magnitude)) {
        return std::nullopt;
    }
    return negative ? -magnitude : magnitude;
}

std::optional<double> UnitFactor(std::string_view unit) {
    static constexpr std::array<std::pair<std::string_view, double>, 21> kFactors{{
        {"nm", 1e-9},    {"um", 1e-6},         {"mm", kMillimetre},  {"cm", 0.01},
        {"dm", 0.1},     {"in", kInch},        {"ft", kFoot},        {"yrd", kYard},
        {"kPa", 1000.0}, {"MPa", kMegaPascal}, {"GPa", kGigaPascal}, {"mm4", 1e-12},
        {"cm4", kCm4},   {"dm4", 1e-4},        {"in4", kIn4},        {"psi", kPsi},
        {"ksi", kKsi},   {"kN", kKiloNewton},  {"Lbf", kPoundForce}, {"kLbf", kKiloPoundForce},
        {"urad", 1e-6},
    }};
    // Linear search over the table; the first exact match wins.
    for (const auto& [name, factor] : kFactors) {
        if (name == unit) {
            return factor;
        }
    }
    return std::nullopt;
}

void SetValueFromUnit(double& target, std::string_view unit, std::string_view text,
                      char decimalSeparator) {
    // The empty text sets 0 before the unit is looked up, so it does so even for an unknown unit.
    if (text.empty()) {
        target = 0.0;
        return;
    }
    const auto number = ReadLocaleNumber(text, decimalSeparator);
    const auto factor = UnitFactor(unit);
    if (!number || !factor) {
        return;
    }
    const double value = *number * *factor;
    // An in-range number can still overflow with its factor, e.g. 1e300 in "GPa" gives infinity;
    // target is then kept.
    if (std::isfinite(value)) {
        target = value;
    }
}

double InputLengthFactor(UnitSystem system) {
    // Any system other than SI gets the inch.
    return system == UnitSystem::SI ? kMillimetre : kInch;
}

LoadUnits LoadUnitsFor(UnitSystem system, ForceUnit force, DistanceOption distance) {
    LoadUnits result;
    const bool large = force == ForceUnit::Large;
    if (system == UnitSystem::SI) {
        result.force = large ? kKiloNewton : 1.0;
        // In SI the second option is the metre itself; the third is the yard in both systems.
        result.length = distance == DistanceOption::First    ? kMillimetre
                        : distance == DistanceOption::Second ? 1.0
                                                             : kYard;
    } else {
        result.force = large ? kKiloPoundForce : kPoundForce;
        result.length = distance == DistanceOption::First    ? kInch
                        : distance == DistanceOption::Second ? kFoot
                                                             : kYard;
    }
    return result;
}

double DeflectionForDisplay(double metres, UnitSystem system) {
    // 0.001 m shows as 1 mm, or as 0.001 / 2.54e-5 ≈ 39.37 mil.
    return system == UnitSystem::SI ? metres / kMillimetre : metres / kMil;
}

double StressForDisplay(double pascals, UnitSystem system) {
    return system == UnitSystem::SI ? pascals / kMegaPascal : pascals / kPsi;
}

double ScanPositionForDisplay(double length, int index, UnitSystem system) {
    // L i / 2000 metres in mm or in, written as one operation each.
    return system == UnitSystem::SI ? length * index / 2.0 : length * index / 50.8;
}

double SecondMomentForDisplay(double metres4, UnitSystem system) {
    return system == UnitSystem::SI ? metres4 / kCm4 : metres4 / kIn4;
}

double ProfileDimensionForDisplay(double millimetres, UnitSystem system) {
    // Goes through metres: 25.4 mm gives 25.4 * 0.001 / 0.0254 = 1 in.
    return system == UnitSystem::SI ? millimetres : millimetres * kMillimetre / kInch;
}

}  // namespace karvela::units
