#include "HeightColour.h"

#include <algorithm>

namespace {

constexpr std::int64_t BandWidth = 256;
constexpr std::int64_t RampTop = 7 * BandWidth; // the scaled value of the maximum

ColourValue Pack(std::int64_t r, std::int64_t g, std::int64_t b)
{
    return static_cast<ColourValue>((r & 0xFF) | (g & 0xFF) << 8 | (b & 0xFF) << 16);
}

// The colour at a point of the ramp, 0 (black) to RampTop (white); below 0 is black.
ColourValue RampColour(std::int64_t v)
{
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

// The point of the ramp at the real ratio; 0 when there is no wave or no largest to compare with.
std::int64_t RatioPoint(double maxShoreHeight, double shoreHeight)
{
    if (!(maxShoreHeight > 0) || !(shoreHeight > 0))
        return 0;
    const double ratio = std::min(shoreHeight / maxShoreHeight, 1.0);
    return static_cast<std::int64_t>(ratio * RampTop);
}

} // namespace

ColourValue HeightColour(std::int32_t maxHeight, std::int32_t height)
{
    const std::int64_t divisor = maxHeight == 0 ? 1 : maxHeight;
    // Scaled in 64 bits so that no height can overflow; every 32-bit result stays the same.
    return RampColour(height * RampTop / divisor);
}

ColourValue SegmentColour(double maxShoreHeight, double shoreHeight)
{
    return HeightColour(static_cast<std::int32_t>(maxShoreHeight),
                        static_cast<std::int32_t>(shoreHeight));
}

ColourValue RatioColour(double maxShoreHeight, double shoreHeight)
{
    return RampColour(RatioPoint(maxShoreHeight, shoreHeight));
}

int RatioLevel(double maxShoreHeight, double shoreHeight)
{
    return static_cast<int>(RatioPoint(maxShoreHeight, shoreHeight) / BandWidth);
}
