#include "window_logic/diagram_axes.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "units/number_format.h"

namespace karvela {

namespace {

// Tick positions are whole multiples of the step; a value a rounding error past one (-0.2 / 0.1
// = -2.0000000000000004) still counts as on it.
constexpr double kOnTick = 1e-9;

AxisTicks ZeroAxis() {
    AxisTicks ticks;
    ticks.low = -1.0;
    ticks.high = 1.0;
    ticks.step = 1.0;
    ticks.first = -1;
    ticks.count = 3;
    return ticks;
}

}  // namespace

AxisTicks ChooseTicks(double smallest, double largest, int maxTicks) {
    smallest = std::isfinite(smallest) ? smallest : 0.0;
    largest = std::isfinite(largest) ? largest : 0.0;
    if (smallest > largest) {
        std::swap(smallest, largest);
    }
    maxTicks = std::max(maxTicks, 3);
    const double low = std::min(smallest, 0.0);
    const double high = std::max(largest, 0.0);
    // Divided first, so two values near the largest double do not overflow their distance.
    const double raw = high / (maxTicks - 1) - low / (maxTicks - 1);
    if (!(raw > 0.0) || !std::isfinite(raw)) {
        return ZeroAxis();
    }
    double magnitude = std::pow(10.0, std::floor(std::log10(raw)) - 1.0);
    if (!(magnitude > 0.0) || !std::isfinite(magnitude) || !std::isnormal(magnitude)) {
        return ZeroAxis();
    }
    constexpr std::array<double, 3> kMantissas = {1.0, 2.0, 5.0};
    // From a step below the raw one upward, until the ticks fit: at most a few rounds, as zero
    // lies inside the range and so |low| and |high| are at most (maxTicks - 1) raw steps.
    for (int round = 0; round < 12; ++round) {
        for (const double mantissa : kMantissas) {
            const double step = mantissa * magnitude;
            if (step < raw * (1.0 - 1e-12) || !std::isfinite(step)) {
                continue;
            }
            const double first = std::floor(low / step + kOnTick);
            const double last = std::ceil(high / step - kOnTick);
            const double count = last - first + 1.0;
            if (count <= maxTicks) {
                AxisTicks ticks;
                ticks.step = step;
                ticks.first = static_cast<long long>(first);
                ticks.count = static_cast<int>(count);
                ticks.low = first * step;
                ticks.high = last * step;
                return ticks;
            }
        }
        magnitude *= 10.0;
    }
    return ZeroAxis();
}

AxisMap::AxisMap(double value0, double value1, double pixel0, double pixel1)
    : value0_(value0), value1_(value1), pixel0_(pixel0), pixel1_(pixel1) {}

double AxisMap::ToPixel(double value) const {
    if (value1_ == value0_) {
        return (pixel0_ + pixel1_) / 2.0;
    }
    return pixel0_ + (value - value0_) / (value1_ - value0_) * (pixel1_ - pixel0_);
}

double AxisMap::ToPixelClamped(double value, double margin) const {
    const double pixel = ToPixel(value);
    if (std::isnan(pixel)) {
        return (pixel0_ + pixel1_) / 2.0;
    }
    const double lowest = std::min(pixel0_, pixel1_) - margin;
    const double highest = std::max(pixel0_, pixel1_) + margin;
    return std::clamp(pixel, lowest, highest);
}

double AxisMap::ToValue(double pixel) const {
    if (pixel1_ == pixel0_) {
        return value0_;
    }
    return value0_ + (pixel - pixel0_) / (pixel1_ - pixel0_) * (value1_ - value0_);
}

std::string FormatTick(double value, const AxisTicks& ticks, char decimalSeparator) {
    if (!std::isfinite(value)) {
        return {};
    }
    const double step = ticks.step;
    // A tick meant to be zero may carry a rounding error of the step's multiple.
    if (std::fabs(value) < std::fabs(step) * 1e-6 || value == 0.0) {
        return "0";
    }
    int decimals = 0;
    if (step > 0.0 && step < 1.0) {
        decimals = static_cast<int>(std::ceil(-std::log10(step) - kOnTick));
    }
    const double largest = std::max(std::fabs(ticks.low), std::fabs(ticks.high));
    if (decimals > 6 || largest >= 1e7) {
        return FormatNumber(value, "0.00E+0", decimalSeparator);
    }
    static constexpr std::array<std::string_view, 7> kPictures = {
        "0", "0.0", "0.00", "0.000", "0.0000", "0.00000", "0.000000"};
    return FormatNumber(value, kPictures[static_cast<std::size_t>(decimals)], decimalSeparator);
}

DiagramBands PlanDiagramBands(double width, double height, double lineHeight) {
    // Room for a tick label such as "-12500" on the left, a clamp or an overhang on the right.
    const double leftMargin = 7.0 * lineHeight;
    const double rightMargin = 4.0 * lineHeight;
    const double gap = 0.5 * lineHeight;
    DiagramBands bands;
    bands.left = std::min(leftMargin, width / 3.0);
    bands.right = std::max(bands.left + 1.0, width - std::min(rightMargin, width / 4.0));
    const double plotWidth = bands.right - bands.left;

    const double bottomRoom = 4.0 * lineHeight;  // tick labels and two legend lines
    const double available = std::max(0.0, height - bottomRoom - gap);
    // The sketch needs its caption, a row for the loads' values, the loads, the beam on its
    // supports and two rows for the reactions.
    const double sketchHeight = std::clamp(available * 0.2, 7.0 * lineHeight, 9.0 * lineHeight);
    bands.sketch = {bands.left, gap, plotWidth, std::min(sketchHeight, available / 3.0)};
    double top = bands.sketch.bottom() + gap;
    // Too small a drawing runs past its bottom rather than stacking plots over each other.
    const double perPlot =
        std::max(1.6 * lineHeight + 1.0, (available - bands.sketch.height - gap) / 4.0);
    for (std::size_t i = 0; i < bands.plots.size(); ++i) {
        // A caption line, then the plot, with half a line between plots.
        bands.captionY[i] = top + lineHeight * 0.85;
        const double plotHeight = perPlot - 1.6 * lineHeight;
        bands.plots[i] = {bands.left, top + 1.1 * lineHeight, plotWidth, plotHeight};
        top += perPlot;
    }
    // Below the half line the last plot's lowest value label reaches down.
    bands.axisLabelY = bands.plots.back().bottom() + 1.6 * lineHeight;
    bands.legendY = bands.axisLabelY + 1.2 * lineHeight;
    return bands;
}

}  // namespace karvela
