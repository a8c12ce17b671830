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

std::int32_t Whole(double pixel)
{
    if (std::isnan(pixel))
        pixel = FarthestPixel;
    return static_cast<std::int32_t>(std::lround(std::clamp(pixel, -FarthestPixel, FarthestPixel)));
}

} // namespace

CoastPoint ChartView::ToPixel(const LocalXY &point) const
{
    return {Whole(MiddleX(box) + (point.x - centre.x) / metresPerPixel),
            Whole(MiddleY(box) - (point.y - centre.y) / metresPerPixel)};
}

ChartView OwnPixels(PixelBox box)
{
    // The middle is a whole or half pixel, so a point of whole pixels lands exactly on itself.
    return {{MiddleX(box), -MiddleY(box)}, 1, box};
}
