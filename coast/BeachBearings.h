#pragma once
#include "CoastGeometry.h"

#include <vector>

// Bearings at the scale of a beach rather than of the digitising. Along each chain as read (one
// line, or one ring of a polygon; a closed chain is walked round), a segment's bearing is taken
// from the point metres/2 before its middle to the point metres/2 after it, measured along the
// line: the azimuth, at its own midpoint, of the geodesic between those two points, turned 90
// degrees toward the sea (on the walker's right). An open line clamps the two points at its
// ends; round a closed one the length is at most half its perimeter. A point between two vertices
// lies on the geodesic between them. Where both points lie on the segment itself, the bearing is
// the segment's own, bit for bit what BuildLoadedCoast gives it. Pairs of no length make no
// segment and add no length.

// Sets every chain's pairBearings to the smoothed bearing of each pair of consecutive points (NaN
// for a pair that makes no segment); with metres 0 leaves them empty, so each segment keeps its
// own. Worked out on `threads` threads, the same numbers on any.
void SmoothBeachBearings(std::vector<CoastChain> &chains, double metres, int threads = 1);
