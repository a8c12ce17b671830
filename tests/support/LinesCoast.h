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

// A zigzag shore running north, 16 segments each 1.5 km long, with the sea to the west: the first
// and every other one facing 240 degrees, the rest 300. Its heights are the caller's.
inline LoadedCoast ZigzagCoast()
{
    std::vector<std::pair<LocalXY, LocalXY>> lines;
    LocalXY at{0, -12000};
    for (int i = 0; i < 16; ++i) {
        const LocalXY next{i % 2 == 0 ? 900.0 : 0.0, at.y + 1500};
        lines.push_back({at, next});
        at = next;
    }
    LoadedCoast coast = LinesCoast(lines);
    for (std::size_t i = 0; i < coast.size(); ++i)
        coast.beachBearings[i] = i % 2 == 0 ? 240 : 300;
    return coast;
}
