/*
 * Lays out the main window in twips and places it on the desktop. ArrangeMainWindow stacks the
 * designed frames top to bottom, and ClientHeight and CenterOnWorkArea use the height it sets, so
 * it must run first. KeepInsideWorkArea clamps a window in desktop pixels. MainWindowCaption
 * builds the title from a dotted version text.
 */
#include "window_logic/main_window_layout.h"

#include <charconv>

namespace karvela {

MainWindowFrames ArrangeMainWindow(MainWindowFrames frames) {
    constexpr int kGap = 70;
    // With the designed frames, the cross-section band ends at 2570, loads run from 2640 to 6090,
    // results from 6160 to 7620, the footer starts at 7690 and the buttons run from 7620 to 8290,
    // so windowHeight is 8870.
    frames.crossSection.height = 2500;
    frames.supportType.height = frames.crossSection.height;
    frames.material.top = frames.crossSection.top;
    frames.material.height = frames.crossSection.height;
    frames.loads.top = frames.crossSection.bottom() + kGap;
    frames.results.top = frames.loads.bottom() + kGap;
    frames.footer.top = frames.results.bottom() + kGap;
    // The buttons start at the results' bottom, 70 twips above the footer, so the two bands
    // overlap.
    frames.buttons.top = frames.results.bottom();
    // 830 twips past the footer label's right end: 90 + 2460 + 830 = 3380 for the designed label.
    frames.mailLeft = frames.footerLabelLeft + frames.footerLabelWidth + 830;
    frames.wwwLeft = frames.mailLeft + 400;
    frames.windowHeight = frames.buttons.bottom() + 580;
    frames.noResults.left = frames.results.left;
    frames.noResults.top = frames.results.top;
    return frames;
}

int ClientHeight(const MainWindowFrames& frames) {
    return frames.windowHeight - kTitleBarAndBorders;
}

WindowPlace CenterOnWorkArea(int workWidth, int workHeight, int windowWidth, int windowHeight) {
    // Only a window larger in both directions goes to the corner; one larger in just one direction
    // gets a negative offset from the integer halves.
    if (windowHeight > workHeight && windowWidth > workWidth) {
        return {0, 0};
    }
    return {(workWidth - windowWidth) / 2, (workHeight - windowHeight) / 2};
}

namespace {

// The start of a span of `size` moved into [areaStart, areaStart + areaSize).
int KeepSpanInside(int start, int size, int areaStart, int areaSize) {
    // Sums in long long, so start + size cannot overflow int.
    const long long end = static_cast<long long>(start) + size;
    const long long areaEnd = static_cast<long long>(areaStart) + areaSize;
    long long moved = start;
    if (end > areaEnd) {
        moved = areaEnd - size;
    }
    // Checked after the end, so a window larger than the area keeps its start on the area's start.
    // For an area 0..1000, a window at 900 with width 300 moves to 700.
    if (moved < areaStart) {
        moved = areaStart;
    }
    return static_cast<int>(moved);
}

}  // namespace

WindowPlace KeepInsideWorkArea(const DesktopRect& window, const DesktopRect& workArea) {
    return {KeepSpanInside(window.left, window.width, workArea.left, workArea.width),
            KeepSpanInside(window.top, window.height, workArea.top, workArea.height)};
}

namespace {

// The leading whole number of `text`, and the rest after a following point.
int TakeNumber(std::string_view& text) {
    int value = 0;
    // Text that does not start with a digit or '-' consumes nothing and gives 0, so later numbers
    // also read 0.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{}) {
        value = 0;
    }
    text.remove_prefix(static_cast<std::size_t>(end - text.data()));
    if (!text.empty() && text.front() == '.') {
        text.remove_prefix(1);
    }
    return value;
}

}  // namespace

std::string MainWindowCaption(std::string_view version, std::string_view comments) {
    const int major = TakeNumber(version);
    const int minor = TakeNumber(version);
    const int revision = TakeNumber(version);
    // Appended piece by piece: GCC 12 warns of a false overlap in "text" + std::string.
    std::string caption = "Karvela ";
    caption += std::to_string(major);
    caption += '.';
    caption += std::to_string(minor);
    // "1.2.0" gives "Karvela 1.2 ".
    if (revision > 0) {
        caption += '.';
        caption += std::to_string(revision);
    }
    caption += " ";
    caption += comments;
    return caption;
}

}  // namespace karvela
