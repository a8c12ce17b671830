#pragma once
#include "CoastCoordinates.h"

// The Equal Earth projection (Šavrič, Patterson and Jenny, 2018) on the sphere of WGS84's
// authalic radius: equal in area, the meridians curved, the poles lines. Plane units are metres,
// the origin where the central meridian crosses the equator.

// The sphere's radius, metres: the same surface area as the WGS84 ellipsoid.
inline constexpr double AuthalicRadius = 6371007.1809;

// A point `lonFromCentre` degrees east of the central meridian, at latitude `lat`. Longitudes a
// little beyond ±180 carry on past the map's edge, so a line across the seam stays short.
LocalXY EqualEarthForward(double lonFromCentre, double lat);

// The point of the map back on the Earth: its longitude from the central meridian and its
// latitude, degrees; not a number for a point outside the map's outline.
LonLat EqualEarthInverse(const LocalXY &point);
