#pragma once

#include <limits>

namespace karvela {

// The window is laid out in twips (1/1440 inch), as designed; the screen gets 15 twips a pixel
// (96 dots per inch), so every designed position lands on a whole pixel or rounds to the nearest.
inline constexpr int kTwipsPerPixel = 15;

// Any int converts, also the extremes a settings file may hold: the sums are made in 64 bits.
constexpr int TwipsToPixels(int twips) {
    // Round half away from zero, also for the negative tops centring can give.
    const long long value = twips;
    const long long half = kTwipsPerPixel / 2;
    return static_cast<int>(value >= 0 ? (value + half) / kTwipsPerPixel
                                       : -((-value + half) / kTwipsPerPixel));
}

// A pixel position beyond what twips can hold in an int stops at the int's end.
constexpr int PixelsToTwips(int pixels) {
    const long long twips = static_cast<long long>(pixels) * kTwipsPerPixel;
    if (twips > std::numeric_limits<int>::max()) {
        return std::numeric_limits<int>::max();
    }
    if (twips < std::numeric_limits<int>::min()) {
        return std::numeric_limits<int>::min();
    }
    return static_cast<int>(twips);
}

}  // namespace karvela
