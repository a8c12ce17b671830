#pragma once
#include "CoastCoordinates.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

// A coastline as read from a GIS file, before any segment is worked out: plain data, no GDAL.

// One walked line of the coast, with the sea on the walker's right: lines as drawn (or reversed
// for a file whose sea lies on the left), polygon rings turned so the land is on their left and
// holes are water; a ring's edges along the antimeridian or on a pole are not coast, so the rest
// of it comes as open chains (a shore round a pole ends a whole turn of longitude from where it
// began). A closed ring repeats its first point at the end. Longitudes are unwrapped, so
// consecutive points never jump across +-180 degrees, and every chain of a coast lies within half
// a turn of the first chain's start (a coast across the antimeridian may run past 180); consecutive
// duplicates are already dropped.
struct CoastChain
{
    std::vector<LonLat> points;
    bool closed = false;
    // The beach bearing of each pair of consecutive points, taken along the whole line as read
    // (BeachBearings.h), so a tile keeps the whole line's; empty: each segment's own.
    std::vector<double> pairBearings;
};

// What a reader hands on: the coast that becomes beach segments, and the coast that only
// shelters them (everything within reach outside a --bbox; empty when there is no box).
struct CoastGeometry
{
    std::string name;                    // the file's base name, for captions and exports
    std::vector<CoastChain> chains;      // become segments, in file order
    std::vector<CoastChain> shelterOnly; // block rays but make no segment
    // A tile (--bbox) of a larger file: the whole file's number of each chain's first segment,
    // and the whole file's plane centre. Empty: the segments count from 0 in order, and the
    // plane is centred on the chains.
    std::vector<std::size_t> firstIds;
    std::optional<LonLat> centre;
    int skippedFeatures = 0;   // neither line nor polygon, or not repairable
    std::string skippedReason; // one line naming why, empty when none skipped
};
