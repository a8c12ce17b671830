#pragma once
#include "CoastModel.h"

#include <algorithm>

// The squared distance in pixels from (x, y) to the nearest point of the line between a and b,
// worked out here apart from the chart's own arithmetic, so the tests of where the chart places
// things do not check it against itself.
inline double SquaredDistance(double x, double y, const CoastPoint &a, const CoastPoint &b)
{
    const double dx = b.x - a.x;
    const double dy = b.y - a.y;
    const double length2 = dx * dx + dy * dy;
    const double t =
        length2 > 0 ? std::clamp(((x - a.x) * dx + (y - a.y) * dy) / length2, 0.0, 1.0) : 0.0;
    const double nearX = a.x + t * dx - x;
    const double nearY = a.y + t * dy - y;
    return nearX * nearX + nearY * nearY;
}
