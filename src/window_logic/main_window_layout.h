#pragma once

#include <string>
#include <string_view>

namespace karvela {

// A rectangle in twips.
struct TwipsRect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    int bottom() const { return top + height; }
};

// The frames of the main window as designed; ArrangeMainWindow stacks them.
struct MainWindowFrames {
    TwipsRect supportType{45, 70, 1560, 2500};
    TwipsRect crossSection{1635, 70, 5850, 4625};
    TwipsRect material{7515, 70, 3350, 2500};
    TwipsRect unitSelection{10895, 70, 2050, 2500};
    TwipsRect loads{45, 4815, 12900, 3450};
    TwipsRect results{45, 8190, 12900, 1460};
    TwipsRect noResults{0, 0, 12900, 1250};
    TwipsRect footer{45, 10035, 8800, 570};  // framQuendal
    TwipsRect buttons{7890, 9900, 5000, 670};
    int footerLabelLeft = 90;  // lblQuendal, whose designed caption is 2460 wide
    int footerLabelWidth = 2460;
    int mailLeft = 0;  // picMail and picWWW, set from the footer label
    int wwwLeft = 0;
    int windowWidth = 12975;
    int windowHeight = 0;  // outer height, title bar and borders included
};

// The top band is cut to 2500 twips and every band below follows it 70 twips apart, except the
// button band, which overlaps the right end of the footer.
MainWindowFrames ArrangeMainWindow(MainWindowFrames frames = {});

// The designed outer height held a title bar and borders; the client area the toolkit sizes is
// that much smaller.
inline constexpr int kTitleBarAndBorders = 510;
int ClientHeight(const MainWindowFrames& frames);

// Where the window goes on a work area (both in twips): centred, or at the work area's corner
// when it is larger in both directions. A window larger in height only gets a negative top.
struct WindowPlace {
    int left = 0;
    int top = 0;
};
WindowPlace CenterOnWorkArea(int workWidth, int workHeight, int windowWidth, int windowHeight);

// A window's outer rectangle or a work area, in pixels of the desktop.
struct DesktopRect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

// The top left corner that puts `window` wholly inside `workArea`, moved as little as it can be;
// a window that is wider or taller than the work area keeps its left or top edge on the work
// area's, so its title bar stays in reach. Any int position is taken without overflow.
WindowPlace KeepInsideWorkArea(const DesktopRect& window, const DesktopRect& workArea);

// "Karvela 1.0.2 " from "1.0.2": the revision only when it is greater than 0, then a blank and
// the comments text. The numbers are written without leading zeros.
std::string MainWindowCaption(std::string_view version, std::string_view comments = {});

}  // namespace karvela
