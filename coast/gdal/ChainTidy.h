#pragma once
#include "CoastGeometry.h"

#include <vector>

// Small clean-ups on a walked chain of lon/lat points, all plain arithmetic.

// Drops each point equal to the one before it.
void DropRepeats(std::vector<LonLat> &points);

// Moves points by whole turns so that no step jumps more than half way round the globe.
void UnwrapLongitudes(std::vector<LonLat> &points);

// Moves the whole chain by whole turns so its first point lies within half a turn of reference.
void ShiftNear(std::vector<LonLat> &points, double referenceLon);

// Twice the area in square degrees, positive when the points turn anticlockwise (lon east, lat
// north), so a ring with positive area has its inside on the walker's left.
double SignedArea(const std::vector<LonLat> &points);
