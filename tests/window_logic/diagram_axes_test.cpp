#include "window_logic/diagram_axes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <vector>

#include "support/near_equal.h"

namespace karvela {
namespace {

struct TickCase {
    double smallest;
    double largest;
    int maxTicks;
    double low;
    double high;
    double step;
};

TEST(DiagramAxes, TicksSitAtRoundValuesAndTakeInZero) {
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const std::vector<TickCase> cases = {
        {0.0, 10.0, 6, 0.0, 10.0, 2.0},
        {0.0, 10.0, 11, 0.0, 10.0, 1.0},
        {0.0, 9.3, 6, 0.0, 10.0, 2.0},
        {-3.2, 7.9, 8, -4.0, 8.0, 2.0},
        {-3.2, 7.9, 6, -5.0, 10.0, 5.0},  // step 2 would take 7 ticks
        {-3.2, 7.9, 4, -5.0, 10.0, 5.0},
        {2.0, 3.0, 6, 0.0, 3.0, 1.0},               // both above zero: the axis reaches down to it
        {-0.0042, -0.0011, 6, -0.005, 0.0, 0.001},  // both below zero
        {-0.2, 0.1, 4, -0.2, 0.1, 0.1},             // -0.2 / 0.1 rounds past -2: still on the tick
        {0.0, 1234567.0, 8, 0.0, 1400000.0, 200000.0},
        {0.0, 1234567.0, 6, 0.0, 1500000.0, 500000.0},
        {0.0, 2.5e-7, 6, 0.0, 2.5e-7, 5e-8},
        {0.0, 2.5e-7, 4, 0.0, 3e-7, 1e-7},
        {0.0, 0.0, 6, -1.0, 1.0, 1.0},     // zero everywhere
        {0.0, 1e-320, 6, -1.0, 1.0, 1.0},  // too small for a double's step
        {nan, 5.0, 6, 0.0, 5.0, 1.0},
        {-inf, inf, 6, -1.0, 1.0, 1.0},
        {7.0, -3.0, 6, -5.0, 10.0, 5.0},  // given the wrong way round
        {-1.0, 1.0, 1, -1.0, 1.0, 1.0},   // fewer than three ticks cannot hold zero inside
    };
    for (const TickCase& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << c.smallest << " .. " << c.largest << " max " << c.maxTicks);
        const AxisTicks ticks = ChooseTicks(c.smallest, c.largest, c.maxTicks);
        EXPECT_NEAR_REL(ticks.step, c.step, 1e-12);
        EXPECT_NEAR_REL(ticks.low, c.low, 1e-12);
        EXPECT_NEAR_REL(ticks.high, c.high, 1e-12);
        EXPECT_NEAR_REL(ticks.Tick(0), ticks.low, 1e-12);
        EXPECT_NEAR_REL(ticks.Tick(ticks.count - 1), ticks.high, 1e-12);
    }
}

// Whatever the values: the axis holds them and zero, its ticks are 1, 2 or 5 times a power of
// ten apart, their number stays within the limit, and the step is the smallest that does.
TEST(DiagramAxes, RandomRangesKeepEveryRule) {
    std::mt19937_64 random(20261213);
    std::uniform_real_distribution<double> exponent(-12.0, 12.0);
    std::uniform_real_distribution<double> unit(-1.0, 1.0);
    std::uniform_int_distribution<int> tickLimit(3, 12);
    for (int n = 0; n < 20000; ++n) {
        const double scale = std::pow(10.0, exponent(random));
        const double a = unit(random) * scale;
        const double b = unit(random) * scale;
        const int maxTicks = tickLimit(random);
        const AxisTicks ticks = ChooseTicks(a, b, maxTicks);
        SCOPED_TRACE(::testing::Message() << a << " " << b << " " << maxTicks);
        ASSERT_LE(ticks.count, maxTicks);
        ASSERT_GE(ticks.count, 2);
        const double tolerance = ticks.step * 1e-9;
        ASSERT_LE(ticks.low, std::min({a, b, 0.0}) + tolerance);
        ASSERT_GE(ticks.high, std::max({a, b, 0.0}) - tolerance);
        const double mantissa = ticks.step / std::pow(10.0, std::floor(std::log10(ticks.step)));
        ASSERT_TRUE(std::fabs(mantissa - 1.0) < 1e-9 || std::fabs(mantissa - 2.0) < 1e-9 ||
                    std::fabs(mantissa - 5.0) < 1e-9 || std::fabs(mantissa - 10.0) < 1e-9)
            << ticks.step;
        // One step smaller would have needed more ticks than allowed.
        const double smaller = mantissa < 1.5 || mantissa > 9.0 ? ticks.step / 2.0
                               : mantissa < 3.0                 ? ticks.step / 2.0
                                                                : ticks.step * 0.4;
        const double fewest = std::ceil(std::max({a, b, 0.0}) / smaller - 1e-9) -
                              std::floor(std::min({a, b, 0.0}) / smaller + 1e-9) + 1.0;
        ASSERT_GT(fewest, maxTicks);
    }
}

TEST(DiagramAxes, MapsValuesToPixelsBothWaysRound) {
    // Upward positive: 0 at the bottom pixel 100, 50 at the top pixel 0.
    const AxisMap up(0.0, 50.0, 100.0, 0.0);
    EXPECT_DOUBLE_EQ(up.ToPixel(0.0), 100.0);
    EXPECT_DOUBLE_EQ(up.ToPixel(25.0), 50.0);
    EXPECT_DOUBLE_EQ(up.ToPixel(-10.0), 120.0);
    EXPECT_DOUBLE_EQ(up.ToValue(20.0), 40.0);
    // Downward positive: the same values with the pixel ends swapped.
    const AxisMap down(0.0, 50.0, 0.0, 100.0);
    EXPECT_DOUBLE_EQ(down.ToPixel(25.0), 50.0);
    EXPECT_DOUBLE_EQ(down.ToPixel(50.0), 100.0);
    for (const double pixel : {-7.5, 0.0, 33.0, 100.0, 250.0}) {
        EXPECT_NEAR(up.ToPixel(up.ToValue(pixel)), pixel, 1e-9);
        EXPECT_NEAR(down.ToPixel(down.ToValue(pixel)), pixel, 1e-9);
    }
}

TEST(DiagramAxes, ExtremeValuesStayDrawable) {
    const AxisMap map(-1.0, 1.0, 200.0, 0.0);
    const double inf = std::numeric_limits<double>::infinity();
    EXPECT_DOUBLE_EQ(map.ToPixelClamped(1e300, 10.0), -10.0);
    EXPECT_DOUBLE_EQ(map.ToPixelClamped(-inf, 10.0), 210.0);
    EXPECT_DOUBLE_EQ(map.ToPixelClamped(std::nan(""), 10.0), 100.0);
    EXPECT_DOUBLE_EQ(map.ToPixelClamped(0.5, 10.0), 50.0);
    // A map of one value: the middle, and every pixel reads that value.
    const AxisMap flat(3.0, 3.0, 0.0, 80.0);
    EXPECT_DOUBLE_EQ(flat.ToPixel(3.0), 40.0);
    EXPECT_DOUBLE_EQ(flat.ToPixel(1e9), 40.0);
    const AxisMap noPixels(0.0, 10.0, 5.0, 5.0);
    EXPECT_DOUBLE_EQ(noPixels.ToValue(5.0), 0.0);
}

struct LabelCase {
    double value;
    double low;  // the axis
    double high;
    double step;
    char separator;
    const char* text;
};

TEST(DiagramAxes, TickLabelsShowTheDecimalsTheStepNeeds) {
    const std::vector<LabelCase> cases = {
        {0.0, 0.0, 5.0, 1.0, '.', "0"},
        {-0.0, -1.0, 1.0, 0.5, ',', "0"},
        {3e-17, 0.0, 1.0, 0.1, '.', "0"},  // 3 x 0.1 - 0.3: meant as zero
        {2000.0, 0.0, 2500.0, 500.0, '.', "2000"},
        {-4.0, -4.0, 8.0, 2.0, '.', "-4"},
        {0.30000000000000004, 0.0, 1.0, 0.1, '.', "0.3"},
        {0.30000000000000004, 0.0, 1.0, 0.1, ',', "0,3"},
        {0.15, 0.0, 0.25, 0.05, '.', "0.15"},
        {-0.004, -0.01, 0.0, 0.002, ',', "-0,004"},
        {0.000003, 0.0, 0.000005, 0.000001, '.', "0.000003"},
        {3e-7, 0.0, 5e-7, 1e-7, '.', "3.00E-7"},
        {1.2e7, 0.0, 1.4e7, 2e6, '.', "1.20E+7"},
        {2.5e6, 0.0, 5e6, 5e5, ',', "2500000"},
        // An axis that reaches ten million writes all its ticks in the exponent form.
        {5e6, 0.0, 1.5e7, 5e6, '.', "5.00E+6"},
        {-5e6, -1.5e7, 0.0, 5e6, ',', "-5,00E+6"},
    };
    for (const LabelCase& c : cases) {
        SCOPED_TRACE(c.text);
        AxisTicks ticks;
        ticks.low = c.low;
        ticks.high = c.high;
        ticks.step = c.step;
        EXPECT_EQ(FormatTick(c.value, ticks, c.separator), c.text);
    }
    EXPECT_EQ(FormatTick(std::nan(""), AxisTicks{}, '.'), "");
}

TEST(DiagramAxes, BandsStackWithoutOverlapInsideTheDrawing) {
    const std::vector<std::array<double, 3>> sizes = {
        {900, 700, 15}, {640, 480, 13}, {2400, 1800, 20}, {300, 200, 15}, {0, 0, 15}};
    for (const auto& [width, height, line] : sizes) {
        SCOPED_TRACE(::testing::Message() << width << " x " << height);
        const DiagramBands bands = PlanDiagramBands(width, height, line);
        EXPECT_GE(bands.left, 0.0);
        EXPECT_GT(bands.right, bands.left);
        double previous = bands.sketch.bottom();
        EXPECT_GE(bands.sketch.top, 0.0);
        for (std::size_t i = 0; i < bands.plots.size(); ++i) {
            const DiagramRect& plot = bands.plots[i];
            EXPECT_EQ(plot.left, bands.left);
            EXPECT_EQ(plot.right(), bands.right);
            EXPECT_GT(plot.height, 0.0);
            EXPECT_GE(bands.captionY[i], previous);
            EXPECT_GT(plot.top, bands.captionY[i]);
            previous = plot.bottom();
        }
        EXPECT_GT(bands.axisLabelY, previous);
        EXPECT_GT(bands.legendY, bands.axisLabelY);
        if (width >= 640) {
            // Large enough: everything inside, the plots the larger share.
            EXPECT_LE(bands.legendY + 1.2 * line, height);
            EXPECT_LE(bands.right, width - 2.0 * line);
            EXPECT_GT(bands.plots[0].height, 2.0 * line);
        }
    }
}

}  // namespace
}  // namespace karvela
