#include "output/elastic_line_plot.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace karvela {
namespace {

TEST(ElasticLinePlot, NoDataDrawsNothing) {
    const ElasticLinePlot plot = PlanElasticLine({}, 0.01, 2000, 1000, 752, 213);
    EXPECT_TRUE(plot.curve.empty());
    EXPECT_TRUE(plot.axis.empty());
    EXPECT_TRUE(plot.cross.empty());
}

TEST(ElasticLinePlot, ZeroMaximumDrawsOnlyTheCrossOnTheCentreLine) {
    const std::vector<double> zeros(5, 0.0);
    const ElasticLinePlot plot = PlanElasticLine(zeros, 0.0, 4, 2, 400, 200);
    EXPECT_TRUE(plot.curve.empty());
    EXPECT_TRUE(plot.axis.empty());
    ASSERT_EQ(plot.cross.size(), 9u);
    EXPECT_EQ(plot.cross[0], (PlotPixel{200, 100}));
    EXPECT_EQ(plot.cross[2], (PlotPixel{202, 102}));
    EXPECT_EQ(plot.cross[8], (PlotPixel{202, 98}));
}

// A cantilever with a downward end force: the dots fall from the axis at the left to 47.5 % of
// the height below it at the right, where the cross sits.
TEST(ElasticLinePlot, DownwardDeflectionLiesBelowTheAxisAndReachesItsScale) {
    const std::vector<double> line{0.0, 0.001, 0.004};
    const ElasticLinePlot plot = PlanElasticLine(line, 0.004, 2, 2, 400, 200);
    ASSERT_EQ(plot.curve.size(), 3u);
    EXPECT_EQ(plot.curve[0], (PlotPixel{0, 100}));
    EXPECT_EQ(plot.curve[1], (PlotPixel{200, 124}));  // 0.001 * 95 / 0.004 + 100 = 123.75
    EXPECT_EQ(plot.curve[2], (PlotPixel{399, 195}));  // the last of 400 columns
    EXPECT_EQ(plot.axis[1], (PlotPixel{200, 100}));
    EXPECT_EQ(plot.cross[0], (PlotPixel{399, 195}));
}

TEST(ElasticLinePlot, UpwardDeflectionRisesAboveTheAxis) {
    const std::vector<double> line{0.0, -0.002, 0.0};
    const ElasticLinePlot plot = PlanElasticLine(line, -0.002, 2, 1, 400, 200);
    ASSERT_EQ(plot.curve.size(), 3u);
    EXPECT_EQ(plot.curve[1], (PlotPixel{200, 5}));
    EXPECT_EQ(plot.cross[0], (PlotPixel{200, 5}));
}

TEST(ElasticLinePlot, ASampleThatIsNoNumberOrMissingGivesNoCurveDotButKeepsTheAxis) {
    const std::vector<double> line{0.001, std::numeric_limits<double>::quiet_NaN(), 0.0,
                                   std::numeric_limits<double>::infinity()};
    const ElasticLinePlot plot = PlanElasticLine(line, 0.001, 4, 0, 300, 100);
    EXPECT_EQ(plot.curve.size(), 2u);  // the NaN, the infinity and the missing fifth sample
    EXPECT_EQ(plot.axis.size(), 5u);
}

// The cross of a maximum at either end of the beam (a cantilever's tip, an overhang's start)
// must stay on the surface: its centre and at least one full arm land on pixels that exist.
TEST(ElasticLinePlot, TheCrossStaysOnTheSurfaceAtEitherEnd) {
    struct Row {
        const char* name;
        int lastIndex;
        int maxIndex;
        int width;
        int height;
        double dblMax;
    };
    const std::vector<Row> rows = {
        {"far end, window size", 2000, 2000, 752, 213, 0.004},
        {"far end, upward", 2000, 2000, 752, 213, -0.004},
        {"near end", 2000, 0, 752, 213, 0.004},
        {"far end, few samples", 4, 4, 400, 200, 0.004},
        {"far end, narrow surface", 2000, 2000, 37, 200, 0.004},
        {"far end, zero maximum", 2000, 2000, 752, 213, 0.0},
    };
    for (const Row& row : rows) {
        std::vector<double> values(static_cast<std::size_t>(row.lastIndex) + 1, 0.0);
        values[static_cast<std::size_t>(row.maxIndex)] = row.dblMax;
        const ElasticLinePlot plot =
            PlanElasticLine(values, row.dblMax, row.lastIndex, row.maxIndex, row.width, row.height);
        const auto onSurface = [&row](const PlotPixel& p) {
            return p.x >= 0 && p.x < row.width && p.y >= 0 && p.y < row.height;
        };
        ASSERT_EQ(plot.cross.size(), 9u) << row.name;
        EXPECT_TRUE(onSurface(plot.cross[0])) << row.name;
        int shown = 0;
        for (const PlotPixel& pixel : plot.cross) {
            shown += onSurface(pixel) ? 1 : 0;
        }
        EXPECT_GE(shown, 5) << row.name;
        if (!plot.curve.empty()) {
            EXPECT_EQ(plot.curve.front().x, 0) << row.name;
            EXPECT_EQ(plot.curve.back().x, row.width - 1) << row.name;
            EXPECT_EQ(plot.axis.back().x, row.width - 1) << row.name;
        }
    }
}

TEST(ElasticLinePlacement, FollowsTheRoomLeftOnTheWorkArea) {
    struct Row {
        const char* name;
        std::optional<int> workArea;
        int mainTop;
        int mainHeight;
        int expectedTop;
        std::optional<int> expectedMainTop;
    };
    const std::vector<Row> rows = {
        {"room below the main window", 15000, 1000, 9000, 10000, std::nullopt},
        {"main window pushed up", 15000, 3000, 9000, 15000 - 3165, 15000 - 3165 - 9000},
        {"main window too tall", 12000, 500, 9000, 12000 - 3165, 0},
        {"work area unknown", std::nullopt, 1000, 9000, 0, std::nullopt},
    };
    for (const Row& row : rows) {
        PlacementInput in;
        in.workAreaHeight = row.workArea;
        in.mainLeft = 300;
        in.mainTop = row.mainTop;
        in.mainWidth = 12000;
        in.mainHeight = row.mainHeight;
        in.width = 11400;
        in.height = 3165;
        const Placement placement = PlanElasticLinePlacement(in);
        EXPECT_EQ(placement.top, row.expectedTop) << row.name;
        EXPECT_EQ(placement.mainTop, row.expectedMainTop) << row.name;
        EXPECT_EQ(placement.left, 600) << row.name;
    }
}

}  // namespace
}  // namespace karvela
