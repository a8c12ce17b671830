#pragma once
#include "CoastModel.h"

#include <algorithm>

// The squared distance in pixels from (x, y) to the nearest point of the line from `from` to `to`.
inline double SquaredDistanceToSegment(double x, double y, const CoastPoint &from,
                                       const CoastPoint &to)
{
    const double dx = to.x - from.x;
    const double dy = to.y - from.y;
    const double length2 = dx * dx + dy * dy;
    const double along =
        length2 > 0 ? std::clamp(((x - from.x) * dx + (y - from.y) * dy) / length2, 0.0, 1.0) : 0.0;
    const double nearX = from.x + along * dx - x;
    const double nearY = from.y + along * dy - y;
    return nearX * nearX + nearY * nearY;
}
