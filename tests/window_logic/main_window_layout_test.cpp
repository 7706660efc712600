/*
 * Tests the fixed layout of the main window's bands, the window's placement on the desktop work
 * area and its caption built from a version string. It also covers the message window's growth
 * with its text and the conversion between twips and pixels at 15 twips per pixel, including
 * clamping at the ends of the int range.
 */
#include "window_logic/main_window_layout.h"

#include <gtest/gtest.h>

#include <limits>

#include "window_logic/message_window_layout.h"
#include "window_logic/twips.h"

namespace karvela {
namespace {

TEST(MainWindowLayout, StacksTheBandsBelowTheTopBand) {
    const MainWindowFrames frames = ArrangeMainWindow();
    EXPECT_EQ(frames.supportType.height, 2500);
    EXPECT_EQ(frames.material.height, 2500);
    EXPECT_EQ(frames.loads.top, 2640);
    EXPECT_EQ(frames.results.top, 6160);
    // The results and no-results frames occupy the same place.
    EXPECT_EQ(frames.noResults.top, 6160);
    EXPECT_EQ(frames.footer.top, 7690);
    EXPECT_EQ(frames.buttons.top, 7620);
    EXPECT_EQ(frames.mailLeft, 3380);
    EXPECT_EQ(frames.wwwLeft, 3780);
    EXPECT_EQ(frames.windowHeight, 8870);
    // The client area must reach at least to the bottom of the buttons.
    EXPECT_GE(ClientHeight(frames), frames.buttons.bottom());
}

struct PlaceCase {
    int workWidth;
    int workHeight;
    int left;
    int top;
};

TEST(MainWindowLayout, CentresOnTheWorkArea) {
    const PlaceCase cases[] = {
        {20000, 12000, 3512, 1565},  // room to spare
        {20000, 8000, 3512, -435},   // too low only: centred across, negative top
        {12000, 8000, 0, 0},         // too small both ways: the corner
        {0, 0, 0, 0},                // no work area at all
    };
    for (const PlaceCase& c : cases) {
        // The window is 12975 by 8870 and the spare room is halved: (20000 - 12975) / 2 = 3512.5
        // becomes 3512, and (12000 - 8870) / 2 = 1565.
        const WindowPlace place = CenterOnWorkArea(c.workWidth, c.workHeight, 12975, 8870);
        EXPECT_EQ(place.left, c.left);
        EXPECT_EQ(place.top, c.top);
    }
}

TEST(MainWindowLayout, CaptionShowsTheRevisionOnlyWhenThereIsOne) {
    // With no suffix the caption still ends in a space after the version. A zero last part is
    // dropped, and a leading zero such as 05 reads as 5.
    EXPECT_EQ(MainWindowCaption("1.0.2"), "Karvela 1.0.2 ");
    EXPECT_EQ(MainWindowCaption("1.0.0"), "Karvela 1.0 ");
    EXPECT_EQ(MainWindowCaption("2.05.1", "beta"), "Karvela 2.5.1 beta");
    EXPECT_EQ(MainWindowCaption(KARVELA_VERSION), "Karvela 1.0.2 ");
}

TEST(MainWindowLayout, MessageWindowGrowsWithItsText) {
    const MessageWindowLayout layout = ShowMessageLayout(9000, 400, 1200, 375);
    // 9600 is the first argument, 9000, plus twice the label's left of 300.
    EXPECT_EQ(layout.windowWidth, 9600);
    EXPECT_EQ(layout.windowHeight, 1850);
    EXPECT_EQ(layout.label.left, 300);
    // The button must be centred across the window.
    EXPECT_EQ(layout.button.left * 2 + layout.button.width, layout.windowWidth);
    EXPECT_LE(layout.button.bottom(), layout.clientHeight);
}

TEST(MainWindowLayout, TwipsRoundToTheNearestPixel) {
    // Fifteen twips make a pixel, rounded to the nearest: 70 / 15 = 4.67 gives 5, and -435 / 15
    // gives -29.
    EXPECT_EQ(TwipsToPixels(12975), 865);
    EXPECT_EQ(TwipsToPixels(45), 3);
    EXPECT_EQ(TwipsToPixels(70), 5);
    EXPECT_EQ(TwipsToPixels(-435), -29);
}

// A settings file may hold any int; the conversion must neither overflow nor wrap round.
TEST(MainWindowLayout, TwipsConvertAtTheEndsOfTheRange) {
    constexpr int highest = std::numeric_limits<int>::max();
    constexpr int lowest = std::numeric_limits<int>::min();
    EXPECT_EQ(TwipsToPixels(highest), 143165576);  // 143165576.47
    EXPECT_EQ(TwipsToPixels(lowest), -143165577);  // -143165576.53
    EXPECT_EQ(PixelsToTwips(143165576), 2147483640);
    // 143165577 × 15 = 2147483655 is beyond the int range, so the result stops at the highest int
    // instead of wrapping. Likewise -143165578 × 15 stops at the lowest.
    EXPECT_EQ(PixelsToTwips(143165577), highest);
    EXPECT_EQ(PixelsToTwips(-143165578), lowest);
}

struct KeepInsideCase {
    const char* what;
    DesktopRect window;
    int left;
    int top;
};

TEST(MainWindowLayout, KeepsAWindowInsideTheWorkArea) {
    constexpr int highest = std::numeric_limits<int>::max();
    constexpr int lowest = std::numeric_limits<int>::min();
    // A work area of 1280 x 800 beside a panel 40 wide on the left and 30 high at the top.
    const DesktopRect area{40, 30, 1280, 800};
    const KeepInsideCase cases[] = {
        {"inside stays", {100, 60, 865, 600}, 100, 60},
        {"touching both far edges stays", {455, 230, 865, 600}, 455, 230},
        {"past the right and bottom", {1000, 700, 865, 600}, 455, 230},
        {"past the left and top", {-300, -20, 865, 600}, 40, 30},
        {"the largest position", {highest, highest, 865, 600}, 455, 230},
        {"the smallest position", {lowest, lowest, 865, 600}, 40, 30},
        {"wider than the area", {500, 100, 2000, 600}, 40, 100},
        {"taller than the area", {100, 500, 865, 1000}, 100, 30},
    };
    for (const KeepInsideCase& c : cases) {
        // The area ends at 40 + 1280 = 1320 and 30 + 800 = 830, so an 865 by 600 window can start
        // at most at 455, 230. A window larger than the area goes to the area's near edge on that
        // axis only.
        const WindowPlace place = KeepInsideWorkArea(c.window, area);
        EXPECT_EQ(place.left, c.left) << c.what;
        EXPECT_EQ(place.top, c.top) << c.what;
    }
}

}  // namespace
}  // namespace karvela
