#pragma once
#include "CoastGeometry.h"

#include <vector>

// A box in lon/lat degrees; east may exceed 180 for a box across the antimeridian.
struct GeoBox
{
    double west = 0, south = 0, east = 0, north = 0;
};

// Cuts a chain where it crosses the box's edges: the runs inside (edges included) go to inside,
// the runs outside to outside, in walking order. The cut points become the ends of the runs;
// the box's edges themselves never join two runs. A closed chain wholly inside stays closed.
void CutByBox(const CoastChain &chain, const GeoBox &box, std::vector<CoastChain> &inside,
              std::vector<CoastChain> &outside);

// The box grown by distanceKm on every side (a little more, never less, at its poleward edge).
GeoBox GrowBox(const GeoBox &box, double distanceKm);
