#pragma once

#include <optional>
#include <span>
#include <vector>

namespace karvela {

// The elastic-line plot is a row of single pixels, not a polyline: each scan point becomes one
// blue dot and one black axis dot, so a dense scan on a narrow surface simply overdraws. The
// largest deflection is scaled to 47.5 % of the height from the centre line, whatever its size,
// and a downward (positive) deflection lies below the axis because y grows downward on screen.
struct PlotPixel {
    int x = 0;
    int y = 0;
    friend bool operator==(const PlotPixel&, const PlotPixel&) = default;
};

struct ElasticLinePlot {
    std::vector<PlotPixel> curve;  // blue
    std::vector<PlotPixel> axis;   // black
    std::vector<PlotPixel> cross;  // red, nine pixels; empty when there is no data
};

// `data`: the deflections in metres, sample by sample, as the scan left them. `lastIndex` is the
// index of the last sample (2000 for a full scan); `maxIndex` the sample of the largest
// deflection `dblMax` (m). Width and height are the surface's size in pixels; the samples spread
// from column 0 to column width - 1, so both ends of the beam are drawn. A sample that is missing
// or not a finite number gives no curve dot; nothing here fails.
ElasticLinePlot PlanElasticLine(std::span<const double> data, double dblMax, int lastIndex,
                                int maxIndex, int width, int height);

// Window placement, all in twips. The plot window goes right below the main window when the work
// area has room for it, else at the bottom of the work area with the main window pushed up above
// it, and when both do not fit the main window goes to the top. The two are centred on each other.
struct PlacementInput {
    std::optional<int> workAreaHeight;  // empty when the work area could not be obtained
    int mainLeft = 0;
    int mainTop = 0;
    int mainWidth = 0;
    int mainHeight = 0;
    int width = 0;  // of the plot window
    int height = 0;
};

struct Placement {
    int left = 0;
    int top = 0;
    std::optional<int> mainTop;  // set when the main window must move
};

Placement PlanElasticLinePlacement(const PlacementInput& input);

}  // namespace karvela
