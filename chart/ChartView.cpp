#include "ChartView.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace {

// Far beyond any window, and well inside what the canvas's rasteriser draws to.
constexpr double FarthestPixel = 1 << 22;

double MiddleX(const PixelBox &box)
{
    return (box.left + box.right - 1) / 2.0;
}

double MiddleY(const PixelBox &box)
{
    return (box.top + box.bottom - 1) / 2.0;
}

// Inlined into the loop over a coast's points, where a call on each would cost more than it does.
[[gnu::always_inline]] inline std::int32_t Whole(double pixel)
{
    // A NaN fails both comparisons and is held at the far side, as any point past it is.
    const double clamped = pixel < -FarthestPixel   ? -FarthestPixel
                           : pixel <= FarthestPixel ? pixel
                                                    : FarthestPixel;
    // std::lround's rounding, half away from zero, without its library call on every point of a
    // long coast: within the clamp the truncation and the part it drops are both exact.
    // Without branches: the part dropped is as often above a half as below it.
    const auto whole = static_cast<std::int32_t>(clamped);
    const double dropped = clamped - whole;
    return whole + std::int32_t(dropped >= 0.5) - std::int32_t(dropped <= -0.5);
}

} // namespace

CoastPoint ChartView::ToPixel(const LocalXY &point) const
{
    return {Whole(MiddleX(box) + (point.x - centre.x) / metresPerPixel),
            Whole(MiddleY(box) - (point.y - centre.y) / metresPerPixel)};
}

void ChartView::ToPixels(std::span<const LocalXY> points, std::span<CoastPoint> pixels) const
{
    const double middleX = MiddleX(box);
    const double middleY = MiddleY(box);
    for (std::size_t i = 0; i < points.size(); ++i)
        pixels[i] = {Whole(middleX + (points[i].x - centre.x) / metresPerPixel),
                     Whole(middleY - (points[i].y - centre.y) / metresPerPixel)};
}

ChartView OwnPixels(PixelBox box)
{
    // The middle is a whole or half pixel, so a point of whole pixels lands exactly on itself.
    return {{MiddleX(box), -MiddleY(box)}, 1, box};
}
