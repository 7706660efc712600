#pragma once

#include "window_logic/main_window_layout.h"

namespace karvela {

// The message window sizes itself to its text: 600 twips wider and 1450 taller than the label,
// the label 300 from the left, the OK button centred and 1000 above the window's lower edge.
// Those sizes count the title bar and borders; the client rectangles here do not.
struct MessageWindowLayout {
    int windowWidth = 0;  // outer size, title bar and borders included
    int windowHeight = 0;
    int clientHeight = 0;
    TwipsRect label;
    TwipsRect button;
};

inline constexpr int kMessageTitleBarAndBorders = 465;

MessageWindowLayout ShowMessageLayout(int labelWidth, int labelHeight, int buttonWidth,
                                      int buttonHeight);

}  // namespace karvela
