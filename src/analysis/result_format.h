#pragma once

#include <array>
#include <string>
#include <string_view>

#include "analysis/beam_scan.h"
#include "units/units.h"

namespace karvela {

// A value prepared for a result label: the label text, its tooltip and the unit label.
struct FormattedResult {
    std::string label;    // one blank, then the value in a short format
    std::string tooltip;  // the value in a longer format, a blank, the unit ("" without tooltip)
    std::string unit;
};

// Formats v with about three significant digits for the label and more for the tooltip, the
// format chosen by the magnitude of v. A value that is not a number leaves both texts empty.
FormattedResult SetCalcResult(double value, std::string_view unitText, bool withTooltip,
                              char decimalSeparator);

// A value at Y is negligible when both its size relative to the matching maximum and its own size
// are below the limits; it then counts as 0. A zero maximum counts as relatively negligible.
bool IsNegligible(double valueAtY, double maximum, double relativeLimit, double absoluteLimit);

// The nine result labels of the results frame, in display order.
enum class ResultField {
    DeflectionMax,
    DeflectionMaxPosition,
    SlopeMax,
    SlopeMaxPosition,
    StressMax,
    StressMaxPosition,
    DeflectionY,
    SlopeY,
    StressY,
};
inline constexpr int kResultFieldCount = 9;

// Formats every result in the chosen unit system. Values at Y that pass the negligible-value test
// are set to 0 in `results` too, so the report agrees with the screen (deflection and stress only
// in SI; slope in both systems). `length` is the beam length in metres, for the positions.
std::array<FormattedResult, kResultFieldCount> FormatResults(ScanResults& results, double length,
                                                             units::UnitSystem system,
                                                             char decimalSeparator);

}  // namespace karvela
