#pragma once

// The one centring of the program: every window centred over another, on the
// screen or inside a larger window of its own is placed by these. The arithmetic
// is in twips, halves rounded to the even neighbour; a place wanted in pixels is
// worked out in twips and brought back to whole pixels as windows are moved, so
// a window centred in pixels lands where one centred in twips does. No Qt, so the
// placement arithmetic and its tests take it without the windows.

#include <cstdint>

namespace platform {

// Half of v, an exact half rounded to the even neighbour.
constexpr int64_t HalfRounded(int64_t v)
{
    const int64_t down = v >> 1; // floor(v / 2): C++20 shifts negatives arithmetically
    if ((v & 1) == 0)
        return down;
    return (down & 1) == 0 ? down : down + 1;
}

// Twips to the nearest whole pixel, a half away from zero; perPixel > 0.
constexpr int64_t WholePixels(int64_t twips, int perPixel)
{
    return twips >= 0 ? (2 * twips + perPixel) / (2 * perPixel) : -((-2 * twips + perPixel) / (2 * perPixel));
}

// Where a span of `size` twips starts when centred over the span from `start` up
// to (not including) `end`, on one axis.
constexpr int64_t CentredStart(int64_t start, int64_t end, int64_t size)
{
    return HalfRounded(start + end) - HalfRounded(size);
}

// The same in pixels, at perPixel twips per pixel of that axis.
constexpr int CentredStartPixels(int start, int end, int size, int perPixel)
{
    return static_cast<int>(WholePixels(
        CentredStart(int64_t(start) * perPixel, int64_t(end) * perPixel, int64_t(size) * perPixel), perPixel));
}

} // namespace platform
