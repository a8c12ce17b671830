#pragma once
#include "CoastCoordinates.h"
#include "LoadedCoast.h"

#include <span>
#include <vector>

// The closed rings of a coast in its plane, the land on their left: an island's ring runs
// anticlockwise, a hole's or a lake's clockwise. Largest first, so each ring is filled after
// every ring it lies in.
struct LandRing
{
    std::vector<LocalXY> points;
    bool land = true;           // anticlockwise: the land inside it
    std::size_t firstSegment{}; // point k is the first end of segment firstSegment + k
    LocalXY lowest{};           // the corners of the box round the points
    LocalXY highest{};
};

// The rings of the coast's closed chains, each segment's first end taken from `from` (one a
// segment, in the plane the coast is charted on).
std::vector<LandRing> LandRings(const LoadedCoast &coast, std::span<const LocalXY> from);

// Whether the point lies on land: inside the smallest ring that holds it, if that ring is land.
bool OnLand(std::span<const LandRing> rings, const LocalXY &point);
