#pragma once
#include "CoastCoordinates.h"
#include "MapPlane.h"

#include <array>
#include <vector>

// The edges of a box of the Earth (west, south, east, north in degrees, as NormaliseBoundingBox
// gives it: east may pass 180) on a coast's map: points along each edge close enough that the
// box's extent on the map, where its meridians and parallels curve, is known to well under a
// pixel of any view that shows it. On the world map the box runs on east from its west edge,
// past the seam if it crosses it.
std::vector<LocalXY> BoxOutline(const MapPlane &map, const std::array<double, 4> &box);
