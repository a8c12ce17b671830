#pragma once
#include "CoastCoordinates.h"

#include <array>
#include <vector>

// The edges of a box of the Earth (west, south, east, north in degrees, as NormaliseBoundingBox
// gives it: east may pass 180) in the local plane of a coast centred there: points along each
// edge close enough that the box's extent in the plane, where its meridians and parallels curve,
// is known to well under a pixel of any view that shows it.
std::vector<LocalXY> BoxOutline(const LonLat &centre, const std::array<double, 4> &box);
