#pragma once

#include <array>
#include <string>

namespace karvela {

// The axes of the diagrams window: which values get a tick, and where a value lands on screen.
// Values here are in the units the axis shows (mm, kN, ...), pixels are logical pixels.

// Ticks at round values: the step is 1, 2 or 5 times a power of ten, the axis runs from the
// multiple of the step at or below the smallest value to the one at or above the largest, and
// zero always lies on it, so every diagram shows its zero line. At most `maxTicks` ticks; at least
// 3 are always allowed, as an axis with zero strictly inside needs them. A diagram that is zero
// everywhere gets the axis -1 .. 1, and so does a range too small for a double's step; values
// that are not finite count as zero.
struct AxisTicks {
    double low = 0.0;  // the axis' ends, multiples of the step
    double high = 0.0;
    double step = 1.0;  // > 0
    int count = 0;      // ticks from low to high inclusive
    // Tick i is (first + i) x step, exact for the integer multiple.
    long long first = 0;

    double Tick(int i) const { return static_cast<double>(first + i) * step; }
};

AxisTicks ChooseTicks(double smallest, double largest, int maxTicks);

// A straight map from values to pixels: value0 lands on pixel0, value1 on pixel1 (either may be
// the larger, so a diagram drawn downward-positive simply swaps the pixel ends). A map of one
// value puts it in the middle of the pixel range.
class AxisMap {
public:
    AxisMap() = default;
    AxisMap(double value0, double value1, double pixel0, double pixel1);

    double ToPixel(double value) const;
    // The same, held within `margin` pixels beyond the map's pixel ends, so a value far outside
    // (or infinite) still gives a coordinate a painter can draw; NaN gives the middle.
    double ToPixelClamped(double value, double margin) const;
    double ToValue(double pixel) const;

private:
    double value0_ = 0.0;
    double value1_ = 1.0;
    double pixel0_ = 0.0;
    double pixel1_ = 1.0;
};

// A tick's label: as many decimals as the axis' step needs (none for a step of 1 or more, two for
// 0.05), or, for every tick of an axis that reaches ten million or whose step would take more
// than six decimals, the exponent form "2.50E+6", so one axis never mixes the two. The decimal
// separator is the user's.
std::string FormatTick(double value, const AxisTicks& ticks, char decimalSeparator);

// Where the parts of the diagrams window's drawing go, in logical pixels, for a drawing of
// `width` x `height` and a text line of `lineHeight`: the beam sketch on top, then the four
// diagrams (each with its caption line above its plot), the x axis' labels under the last one
// and two legend lines at the bottom. Every plot spans x = 0 .. L from `left` to `right`; room is
// left beside them for the value labels on the left and a clamp or an overhang on the right.
struct DiagramRect {
    double left = 0.0;
    double top = 0.0;
    double width = 0.0;
    double height = 0.0;

    double right() const { return left + width; }
    double bottom() const { return top + height; }
};

struct DiagramBands {
    double left = 0.0;   // x = 0
    double right = 0.0;  // x = L
    DiagramRect sketch;
    std::array<DiagramRect, 4> plots;  // V, M, theta, w: the areas the values span
    std::array<double, 4> captionY{};  // the baselines of their captions
    double axisLabelY = 0.0;           // baseline of the x tick labels
    double legendY = 0.0;              // baseline of the first legend line
};

DiagramBands PlanDiagramBands(double width, double height, double lineHeight);

}  // namespace karvela
