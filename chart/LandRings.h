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
    bool land = true; // anticlockwise: the land inside it
};

std::vector<LandRing> LandRings(const LoadedCoast &coast);

// Whether the point lies on land: inside the smallest ring that holds it, if that ring is land.
bool OnLand(std::span<const LandRing> rings, const LocalXY &point);
