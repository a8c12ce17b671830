#pragma once

// The two ways a coast's points are given: on the Earth, and in the coast's own plane.

// WGS84 longitude and latitude in degrees (longitude first, as GIS files write them).
struct LonLat
{
    double lon = 0;
    double lat = 0;
    friend bool operator==(const LonLat &, const LonLat &) = default;
};

// A point of a coast's plane: x east, y north, at the same scale both ways. A coast read from a
// file has it in metres from its centre in its local conformal projection (transverse Mercator on
// WGS84 about the centre); the built-in coast has its chart pixels there, y turned up.
struct LocalXY
{
    double x = 0;
    double y = 0;
    friend bool operator==(const LocalXY &, const LocalXY &) = default;
};
