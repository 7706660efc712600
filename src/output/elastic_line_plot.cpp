/*
 * Turns a scanned deflection curve into single pixels for the plot surface and works out where the
 * plot window and the main window go. PlanElasticLine scales every sample with one factor taken
 * from the largest deflection and places the samples evenly across the width. It also marks that
 * maximum with a small red X. PlanElasticLinePlacement is independent of the plot: it only
 * compares twip heights against the work area.
 */
#include "output/elastic_line_plot.h"

#include <cmath>
#include <cstdlib>

namespace karvela {
namespace {

// std::lround rounds halves away from zero, so 2.5 becomes 3 and -2.5 becomes -3.
int ToPixel(double coordinate) {
    return static_cast<int>(std::lround(coordinate));
}

}  // namespace

ElasticLinePlot PlanElasticLine(std::span<const double> data, double dblMax, int lastIndex,
                                int maxIndex, int width, int height) {
    ElasticLinePlot plot;
    // An unusable input returns all three lists empty, so the cross is empty too.
    if (data.empty() || lastIndex < 0 || width <= 0 || height <= 0) {
        return plot;
    }
    // The last sample lands on the last pixel column (width - 1), not one past it, so a maximum at
    // the beam's far end keeps its cross on the surface.
    const double dx = lastIndex == 0 ? 0.0 : static_cast<double>(width - 1) / lastIndex;
    const double middle = height / 2.0;
    double k = 0.0;
    // A zero or non-finite maximum leaves k at 0, so no curve or axis is drawn, but the cross is
    // still placed, on the middle row. Example: height 200 and dblMax 0.01 give k = 9500, so a
    // sample of 0.01 lands on row 0.01 * 9500 + 100 = 195.
    if (dblMax != 0.0 && std::isfinite(dblMax)) {
        k = 0.475 * height / std::fabs(dblMax);
        plot.curve.reserve(static_cast<std::size_t>(lastIndex) + 1);
        plot.axis.reserve(static_cast<std::size_t>(lastIndex) + 1);
        for (int i = 0; i <= lastIndex; ++i) {
            const int x = ToPixel(i * dx);
            const std::size_t sample = static_cast<std::size_t>(i);
            if (sample < data.size() && std::isfinite(data[sample])) {
                plot.curve.push_back({x, ToPixel(data[sample] * k + middle)});
            }
            plot.axis.push_back({x, ToPixel(middle)});
        }
    }
    const double cx = maxIndex * dx;
    const double cy = dblMax * k + middle;
    // The centre pixel plus two steps along each diagonal draws a 5-by-5 X.
    static constexpr int kOffsets[9][2] = {{0, 0},  {1, 1},  {2, 2},  {-1, -1}, {-2, -2},
                                           {-1, 1}, {-2, 2}, {1, -1}, {2, -2}};
    for (const auto& offset : kOffsets) {
        plot.cross.push_back({ToPixel(cx + offset[0]), ToPixel(cy + offset[1])});
    }
    return plot;
}

Placement PlanElasticLinePlacement(const PlacementInput& in) {
    Placement out;
    if (in.workAreaHeight) {
        const int hw = *in.workAreaHeight;
        // Example: hw 10000, height 3000, mainHeight 4000. With mainTop 2000, 9000 < 10000, so the
        // plot goes at 6000. With mainTop 4000, the plot goes at 7000 and the main window moves to
        // 3000.
        if (hw > in.height + in.mainHeight) {
            if (hw > in.mainTop + in.mainHeight + in.height) {
                out.top = in.mainTop + in.mainHeight;
            } else {
                out.top = hw - in.height;
                out.mainTop = out.top - in.mainHeight;
            }
        } else {
            out.mainTop = 0;
            out.top = hw - in.height;
        }
    }
    // Without a work-area height, top stays 0 and mainTop stays unset; only the horizontal
    // centring is done.
    out.left = in.mainLeft + (in.mainWidth - in.width) / 2;
    return out;
}

}  // namespace karvela
