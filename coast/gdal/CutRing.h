#pragma once
#include "CoastGeometry.h"

#include <vector>

// Global files close land that reaches round a pole or across 180 degrees with edges that are not
// coast, as a clip box would: GSHHG and Natural Earth draw Antarctica as its shore, then down the
// antimeridian to the pole, along the pole and back up; others split an island at the
// antimeridian. These take a polygon ring already cleaned, closed and unwrapped.

// Whether the ring's longitudes end a whole turn from where they began: it goes round a pole.
bool WindsRoundAPole(const std::vector<LonLat> &ring);

// Whether the ring goes round a pole or has an edge along the antimeridian or on a pole.
bool IsCutRing(const std::vector<LonLat> &ring);

// Appends the ring's edges that are coast as open chains, with the ring's inside on their left
// for an outer ring (land) and on their right for a hole (water). The inside of a ring round a
// pole is that pole's side, as the usual signed area means nothing for it: the pole the ring
// reaches, or else the nearer one. Returns false when every edge was left out.
bool AddCutRing(std::vector<LonLat> ring, bool outer, std::vector<CoastChain> &chains);
