#pragma once

#include <cmath>

namespace karvela {

// The window is laid out in twips (1/1440 inch), as designed; the screen gets 15 twips a pixel
// (96 dots per inch), so every designed position lands on a whole pixel or rounds to the nearest.
inline constexpr int kTwipsPerPixel = 15;

constexpr int TwipsToPixels(int twips) {
    // Round half away from zero, also for the negative tops centring can give.
    return twips >= 0 ? (twips + kTwipsPerPixel / 2) / kTwipsPerPixel
                      : -((-twips + kTwipsPerPixel / 2) / kTwipsPerPixel);
}

constexpr int PixelsToTwips(int pixels) {
    return pixels * kTwipsPerPixel;
}

}  // namespace karvela
