/*
 * Converts between the material editor's five text fields and one comma-separated file line, and
 * edits the CR LF separated list of lines. Building reads modulus and stress in the editor's
 * units, converts imperial values to GPa and MPa, rounds them to single precision and writes them
 * in one of two formats. Reading back converts the stored values to the editor's units at one
 * decimal. ReplaceMaterialLines does the case-blind matching that the Change and Remove commands
 * rely on.
 */
#include "materials/material_lines.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <vector>

#include "materials/material_list.h"
#include "units/number_format.h"

namespace karvela {
namespace {

// Single precision keeps about seven significant digits: 30000 ksi is stored as 206.8427 GPa,
// not as the double's 206.842718795051.
std::string FormatSingleGeneral(float value) {
    // %.7G gives seven significant digits and switches to an exponent for very large or small
    // values; only the mantissa is trimmed, so 70 prints as "70.00000" and becomes "70", and
    // 0.00001 prints as "1.000000E-05" and becomes "1E-05".
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.7G", static_cast<double>(value));
    std::string text = buffer;
    const auto exponent = text.find('E');
    std::string mantissa = text.substr(0, exponent);
    if (mantissa.find('.') != std::string::npos) {
        while (mantissa.back() == '0') {
            mantissa.pop_back();
        }
        if (mantissa.back() == '.') {
            mantissa.pop_back();
        }
    }
    // Negative zero trims to "-0", which is written as 0.
    if (mantissa == "-0") {
        mantissa = "0";
    }
    return exponent == std::string::npos ? mantissa : mantissa + text.substr(exponent);
}

std::string FormatStored(double value, MaterialLineFormat format) {
    // Both formats go through float first, so Add and Change store the same rounded value and
    // differ only in how it is written.
    const float single = static_cast<float>(value);
    if (format == MaterialLineFormat::General) {
        return FormatSingleGeneral(single);
    }
    return FormatNumber(static_cast<double>(single), "0.0000", '.');
}

// GPa or MPa from a field typed in the editor's units; empty reads as 0.
std::optional<double> StoredValue(std::string_view text, double siUnit, double imperialUnit,
                                  units::UnitSystem system, char decimalSeparator) {
    const std::optional<double> typed = units::ReadLocaleNumber(text, decimalSeparator);
    if (!typed || !std::isfinite(*typed)) {
        return std::nullopt;
    }
    // Imperial input is scaled by the ratio of the two unit factors, so the stored value is always
    // in GPa or MPa.
    return system == units::UnitSystem::Imperial ? *typed * imperialUnit / siUnit : *typed;
}

std::string ShownValue(double stored, double siUnit, double imperialUnit, units::UnitSystem system,
                       char decimalSeparator) {
    // The inverse of StoredValue's scaling, then rounded to one decimal: a stored 206.8427 GPa
    // gives 2068.427, which rounds to 2068 and shows as 206.8.
    const double value =
        system == units::UnitSystem::Imperial ? stored * siUnit / imperialUnit : stored;
    // nearbyint rounds halves to the even neighbour.
    const double rounded = std::nearbyint(value * 10.0) / 10.0;
    return FormatGeneral(rounded, decimalSeparator);
}

bool EqualIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) {
        return false;
    }
    // Strings of different lengths were already rejected, so a byte-by-byte comparison after
    // std::tolower covers the whole text.
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(a[i])) !=
            std::tolower(static_cast<unsigned char>(b[i]))) {
            return false;
        }
    }
    return true;
}

}  // namespace

std::optional<std::string> BuildMaterialLine(const MaterialFields& fields, units::UnitSystem system,
                                             MaterialLineFormat format, char decimalSeparator) {
    const std::optional<double> e = StoredValue(fields.youngsModulus, units::kGigaPascal,
                                                units::kKsi, system, decimalSeparator);
    const std::optional<double> stress = StoredValue(fields.maximumStress, units::kMegaPascal,
                                                     units::kPsi, system, decimalSeparator);
    // Only the two numbers can reject the line; name, code and Poisson's ratio go in as typed.
    if (!e || !stress) {
        return std::nullopt;
    }
    std::string line = fields.name + ";" + fields.code + ";" + FormatStored(*e, format) + ";" +
                       fields.poisson + ";" + FormatStored(*stress, format);
    // Commas become points first so that no comma typed in a field survives; only then do
    // semicolons become the commas that separate fields. In the other order, the separators would
    // turn into points.
    for (char& c : line) {
        if (c == ',') {
            c = '.';
        }
        // A pasted line break or other control character would split the line or make the file
        // one the reader refuses; a blank stands in for it.
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) {
            c = ' ';
        }
    }
    for (char& c : line) {
        if (c == ';') {
            c = ',';
        }
    }
    return line;
}

MaterialFields MaterialFieldsFromLine(std::string_view line, units::UnitSystem system,
                                      char decimalSeparator) {
    // A missing field stays empty in the record, and its number is 0; the checks below test the
    // field text, so an absent field is shown blank instead of as 0.
    const MaterialRecord record = ReadMaterialRecord(line);
    MaterialFields fields;
    fields.name = record.fields[0];
    fields.code = record.fields[1];
    if (!record.fields[2].empty()) {
        fields.youngsModulus = ShownValue(record.youngsModulus, units::kGigaPascal, units::kKsi,
                                          system, decimalSeparator);
    }
    if (!record.fields[3].empty()) {
        fields.poisson = FormatGeneral(record.poissonRatio, decimalSeparator);
    }
    if (!record.fields[4].empty()) {
        fields.maximumStress =
            ShownValue(record.maxStress, units::kMegaPascal, units::kPsi, system, decimalSeparator);
        // A shown text of exactly "0", including a small stress that rounds to 0 at one decimal,
        // is left empty.
        if (fields.maximumStress == "0") {
            fields.maximumStress.clear();
        }
    }
    return fields;
}

bool ReplaceMaterialLines(std::string& lines, std::string_view selected,
                          std::optional<std::string_view> replacement) {
    std::vector<std::string> kept;
    bool changed = false;
    std::size_t position = 0;
    // Using <= lets a trailing CR LF produce a final empty line, so "a\r\n" splits into "a" and ""
    // and is rejoined unchanged.
    while (position <= lines.size()) {
        const std::size_t end = lines.find("\r\n", position);
        const std::string_view line = std::string_view(lines).substr(
            position, end == std::string::npos ? std::string::npos : end - position);
        if (EqualIgnoringCase(line, selected)) {
            if (replacement) {
                // A match that differs only in case still counts as a change: with selected "abc",
                // the line "ABC" and the replacement "abc", the text is rewritten.
                changed = changed || *replacement != line;
                kept.emplace_back(*replacement);
            } else {
                changed = true;
            }
        } else {
            kept.emplace_back(line);
        }
        if (end == std::string::npos) {
            break;
        }
        position = end + 2;
    }
    if (!changed) {
        return false;
    }
    // CR LF goes only between kept lines, so the result neither gains nor loses a break at its
    // ends.
    std::string joined;
    for (std::size_t i = 0; i < kept.size(); ++i) {
        joined += i == 0 ? "" : "\r\n";
        joined += kept[i];
    }
    lines = std::move(joined);
    return true;
}

bool PoissonRatioInRange(std::string_view text, char decimalSeparator) {
    // The value is checked against [0, 0.5] inclusive, so 0 and 0.5 both pass.
    const double value = units::ReadLocaleNumber(text, decimalSeparator).value_or(0.0);
    return value >= 0.0 && value <= 0.5;
}

}  // namespace karvela
