#pragma once
#include "CoastGeometry.h"

#include <initializer_list>
#include <string>
#include <utility>

// Coasts for the tests: a real one read from a committed GeoJSON line file, and small ones laid
// out in kilometres east and north of a base point.

// The LineStrings of a GeoJSON file as walked chains, in file order (the test files are drawn
// with the sea on the right).
CoastGeometry ReadGeoJsonLines(const std::string &path);

// Kilometres east and north of a base point, turned into longitude and latitude along the
// geodesics from it (so a layout's angles hold on the ellipsoid as drawn).
struct KmLayout
{
    LonLat base;
    LonLat At(double eastKm, double northKm) const;
    CoastChain Chain(std::initializer_list<std::pair<double, double>> km,
                     bool closed = false) const;
};
