#pragma once
#include "LoadedCoast.h"

#include <cmath>
#include <utility>
#include <vector>

// A made-up coast read from a file: straight lines between points in metres east and north of
// its centre, with no shelter.
inline LoadedCoast LinesCoast(const std::vector<std::pair<LocalXY, LocalXY>> &lines)
{
    LoadedCoast coast;
    coast.name = "lines";
    for (const auto &[from, to] : lines) {
        LoadedSegment segment;
        segment.fromXY = from;
        segment.toXY = to;
        segment.pointXY = {(from.x + to.x) / 2, (from.y + to.y) / 2};
        segment.length = std::hypot(to.x - from.x, to.y - from.y);
        coast.segments.push_back(segment);
    }
    coast.ResetTables();
    return coast;
}
