#pragma once

#include <QRect>

#include "window_logic/main_window_layout.h"
#include "window_logic/twips.h"

namespace karvela {

// Geometry of a control given in twips, as the window was designed.
inline QRect TwipsGeometry(int left, int top, int width, int height) {
    return {TwipsToPixels(left), TwipsToPixels(top), TwipsToPixels(width), TwipsToPixels(height)};
}

inline QRect TwipsGeometry(const TwipsRect& rect) {
    return TwipsGeometry(rect.left, rect.top, rect.width, rect.height);
}

}  // namespace karvela
