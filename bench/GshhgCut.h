#pragma once
#include "CoastGeometry.h"

#include <string>

// A coast cut from GSHHG by GMT (`gmt coast -M -W`) for a region and resolution, its pieces
// joined end to end where GMT cut them at its storage bins. GSHHG walks land anticlockwise, so the
// sea is on the right as it stands. Empty when gmt is missing or fails.
CoastGeometry CutGshhgCoast(const std::string &region, char resolution);

// The coast as GeoJSON LineStrings, for GDAL's tools and ours to read.
bool WriteGeoJsonLines(const CoastGeometry &coast, const std::string &path);

// Segments in a cut: consecutive point pairs over all chains.
std::size_t SegmentsIn(const CoastGeometry &coast);
