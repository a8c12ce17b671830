#include "HeightColour.h"

#include <algorithm>

namespace {

constexpr std::int64_t BandWidth = 256;
constexpr std::int64_t RampTop = 7 * BandWidth; // the scaled value of the maximum

ColourValue Pack(std::int64_t r, std::int64_t g, std::int64_t b)
{
    return static_cast<ColourValue>((r & 0xFF) | (g & 0xFF) << 8 | (b & 0xFF) << 16);
}

} // namespace

ColourValue HeightColour(std::int32_t maxHeight, std::int32_t height)
{
    const std::int64_t divisor = maxHeight == 0 ? 1 : maxHeight;
    // Scaled in 64 bits so that no height can overflow; every 32-bit result stays the same.
    const std::int64_t v = height * RampTop / divisor;

    if (v < 0)
        return Pack(0, 0, 0);
    if (v < 1 * BandWidth)
        return Pack(0, 0, v);
    if (v < 2 * BandWidth)
        return Pack(0, v - 256, 255);
    if (v < 3 * BandWidth)
        return Pack(0, 255, 255 - (v - 512));
    if (v < 4 * BandWidth)
        return Pack(v - 768, 255, 0);
    if (v < 5 * BandWidth)
        return Pack(255, 255 - (v - 1024), 0);
    if (v < 6 * BandWidth)
        return Pack(255, 0, v - 1280);
    return Pack(255, std::min<std::int64_t>(v - 1536, 255), 255);
}

ColourValue SegmentColour(double maxShoreHeight, double shoreHeight)
{
    return HeightColour(static_cast<std::int32_t>(maxShoreHeight),
                        static_cast<std::int32_t>(shoreHeight));
}
