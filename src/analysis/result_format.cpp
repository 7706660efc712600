#include "analysis/result_format.h"

#include <cmath>
#include <cstddef>

#include "units/number_format.h"

namespace karvela {

namespace {

// Label and tooltip pictures by the size of the value: the label keeps about three significant
// digits, the tooltip two more.
struct ResultPictures {
    const char* label;
    const char* tooltip;
};

ResultPictures PicturesFor(double magnitude) {
    if (magnitude == 0.0) {
        return {"0", "0.0000"};
    }
    if (magnitude < 0.01) {
        return {"0.00E+0", "0.0000E+0"};
    }
    if (magnitude < 1.0) {
        return {"0.0000", "0.000000"};
    }
    if (magnitude < 100.0) {
        return {"0.00", "0.0000"};
    }
    if (magnitude < 1000.0) {
        return {"0.0", "0.000"};
    }
    if (magnitude < 10000.0) {
        return {"0", "0.00"};
    }
    return {"0.00E+0", "0.0000E+0"};
}

// Limits below which a value at Y counts as 0: relative to its maximum, and absolute in base
// units (m, Pa, rad).
constexpr double kDeflectionRelativeLimit = 1e-6;
constexpr double kDeflectionAbsoluteLimit = 1e-12;
constexpr double kStressRelativeLimit = 1e-10;
constexpr double kStressAbsoluteLimit = 0.001;
constexpr double kSlopeRelativeLimit = 1e-8;
constexpr double kSlopeAbsoluteLimit = 1e-16;

struct UnitTexts {
    std::string_view deflection;
    std::string_view stress;
    std::string_view position;
};

constexpr std::string_view kSlopeUnit = "rad";

UnitTexts UnitTextsFor(units::UnitSystem system) {
    if (system == units::UnitSystem::SI) {
        return {"mm", "MPa", "mm"};
    }
    return {"mil", "psi", "in"};
}

}  // namespace

namespace {

// Writes the result into `result` in place: the nine labels of a recalculation reuse their texts.
void WriteCalcResult(FormattedResult& result, double value, std::string_view unitText,
                     bool withTooltip, char decimalSeparator) {
    result.label.clear();
    result.tooltip.clear();
    result.unit = unitText;
    if (!std::isfinite(value)) {
        return;  // no number to show: both texts stay empty
    }
    const ResultPictures pictures = PicturesFor(std::fabs(value));
    result.label = ' ';
    if (!withTooltip) {
        result.label += FormatNumber(value, pictures.label, decimalSeparator);
        return;
    }
    AppendNumberTwice(value, pictures.label, result.label, pictures.tooltip, result.tooltip,
                      decimalSeparator);
    result.tooltip += ' ';
    result.tooltip += unitText;
}

}  // namespace

FormattedResult SetCalcResult(double value, std::string_view unitText, bool withTooltip,
                              char decimalSeparator) {
    FormattedResult result;
    WriteCalcResult(result, value, unitText, withTooltip, decimalSeparator);
    return result;
}

bool IsNegligible(double valueAtY, double maximum, double relativeLimit, double absoluteLimit) {
    const double magnitude = std::fabs(valueAtY);
    // Without a maximum there is nothing to compare with: only the absolute limit decides.
    const bool relativelySmall = maximum == 0.0 || magnitude / std::fabs(maximum) < relativeLimit;
    return relativelySmall && magnitude < absoluteLimit;
}

std::array<FormattedResult, kResultFieldCount> FormatResults(ScanResults& results, double length,
                                                             units::UnitSystem system,
                                                             char decimalSeparator) {
    std::array<FormattedResult, kResultFieldCount> fields;
    auto set = [&](ResultField field, double value, std::string_view unitText) {
        WriteCalcResult(fields[static_cast<std::size_t>(field)], value, unitText, true,
                        decimalSeparator);
    };
    const UnitTexts unitTexts = UnitTextsFor(system);
    const bool si = system == units::UnitSystem::SI;

    set(ResultField::DeflectionMax, units::DeflectionForDisplay(results.dblDeflectionMax, system),
        unitTexts.deflection);
    set(ResultField::StressMax, units::StressForDisplay(results.dblStressMax, system),
        unitTexts.stress);
    // Only SI hides the tiny deflection and stress at Y; Imperial shows them as they are.
    if (si && IsNegligible(results.dblDeflectionY, results.dblDeflectionMax,
                           kDeflectionRelativeLimit, kDeflectionAbsoluteLimit)) {
        results.dblDeflectionY = 0.0;
    }
    set(ResultField::DeflectionY, units::DeflectionForDisplay(results.dblDeflectionY, system),
        unitTexts.deflection);
    if (si && IsNegligible(results.dblStressY, results.dblStressMax, kStressRelativeLimit,
                           kStressAbsoluteLimit)) {
        results.dblStressY = 0.0;
    }
    set(ResultField::StressY, units::StressForDisplay(results.dblStressY, system),
        unitTexts.stress);
    set(ResultField::DeflectionMaxPosition,
        units::ScanPositionForDisplay(length, results.iAtMaxDeflection, system),
        unitTexts.position);
    set(ResultField::SlopeMaxPosition,
        units::ScanPositionForDisplay(length, results.iAtMaxSlope, system), unitTexts.position);
    set(ResultField::StressMaxPosition,
        units::ScanPositionForDisplay(length, results.iAtMaxStress, system), unitTexts.position);

    set(ResultField::SlopeMax, results.dblSlopeMax, kSlopeUnit);
    if (IsNegligible(results.dblSlopeY, results.dblSlopeMax, kSlopeRelativeLimit,
                     kSlopeAbsoluteLimit)) {
        results.dblSlopeY = 0.0;
    }
    set(ResultField::SlopeY, results.dblSlopeY, kSlopeUnit);
    return fields;
}

}  // namespace karvela
