#pragma once
#include "CoastGeometry.h"
#include "LoadedCoast.h"

// The beach segments of a coast: one per pair of consecutive points of each chain, measured on
// the WGS84 ellipsoid. The segment's point is the geodesic's midpoint and its beach bearing the
// azimuth there plus 90 degrees (the sea lies on the walker's right), in (0, 360]. Vertices and
// points are also placed in the coast's local projection, centred on the chains' extent.
// A vertex pair measured as a segment: the geodesic's length (0 for one point, no segment), its
// midpoint (longitude in [-180, 180)) and its azimuth there.
struct SegmentMeasure
{
    double length = 0;
    LonLat point;
    double azimuth = 0;
    double startAzimuth = 0; // the geodesic's azimuth at its first point
};
SegmentMeasure MeasureSegment(LonLat from, LonLat to);

// The seaward normal of a walk heading `azimuth` (degrees true) with the sea on its right, in
// (0, 360].
double BeachBearing(double azimuth);

// A chain's pairBearings, when it has them, are its segments' bearings in place of their own.
// A tile's segments keep the numbers and the plane centre the geometry gives (CoastTile.h). The
// pairs are measured on `threads` threads; the coast is the same on any number.
LoadedCoast BuildLoadedCoast(const CoastGeometry &coast, int threads = 1);
