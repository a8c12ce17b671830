#pragma once
#include "CoastFile.h"

#include <array>
#include <string>

// A --bbox run is a tile of the whole file's run: it gives the same rows for the segments it
// holds, so that tiles joined give the whole run.
//
// A segment belongs to the tile whose box holds its point (the geodesic's midpoint, as the
// commands write it): west and south edges included, east and north left out, so that tiles
// side by side share none and miss none. Segments are the file's own vertex pairs, never cut at
// the box; each keeps its number in the whole file, and the coast is measured in the whole
// file's plane. The coast within reach of the box, as whole pairs too, only shelters.

// Whether the box (west, south, east, north, as NormaliseBoundingBox leaves it) holds the point.
bool TileHolds(const std::array<double, 4> &box, LonLat point);

// Keeps of a whole coast as read the segments in the box and, for shelter only, the pairs whose
// extent reaches within reachKm of it. False with one line naming the box and the file when the
// box holds no segment.
bool KeepTile(CoastGeometry &coast, const CoastReadOptions &options, std::string &error);

// The line for a box that holds no segment of the file at path.
std::string EmptyTileError(const std::array<double, 4> &box, const std::string &path);

// The box grown by distanceKm on every side, never less, at its poleward edge a little more.
std::array<double, 4> GrowBox(const std::array<double, 4> &box, double distanceKm);
