#pragma once
#include "CoastCoordinates.h"

#include <cstddef>
#include <string>
#include <vector>

// A coastline loaded from a file, as tables the evaluation, the chart and the exports read: one
// row per beach segment, with the per-segment numbers kept in arrays of their own so the
// evaluation and the shelter pass walk them contiguously.

struct LoadedSegment
{
    int chain = 0;      // index of the walked chain it came from
    std::size_t id = 0; // its number in the whole file (a tile's segments keep theirs)
    LonLat from;        // first vertex
    LonLat to;          // second vertex
    LocalXY fromXY;     // first vertex in the local projection
    LocalXY toXY;       // second vertex in the local projection
    LonLat point;       // the geodesic's midpoint, longitude in [-180, 180)
    LocalXY pointXY;    // the midpoint in the local projection
    double length = 0;  // geodesic length, metres
};

struct LoadedCoast
{
    std::string name;
    LonLat centre; // the projection's centre
    std::vector<LoadedSegment> segments;
    // One entry per walked chain: whether it closes on itself, a ring with the land on its left
    // (an island, or the water of a hole or a lake when it runs the other way).
    std::vector<char> closedChains;

    // One entry per segment.
    std::vector<double> beachBearings; // seaward normal at the midpoint, degrees true, (0, 360]
    std::vector<double> sheltered;     // share of the swell land stops (0 open, 1 sheltered)
    std::vector<double> bearingOffsets;
    std::vector<double> shoreHeights;
    double maxShoreHeight = 0;

    std::size_t size() const { return segments.size(); }

    // Sizes the per-segment arrays to the segments, with no shelter.
    void ResetTables();

    // Shore heights for a swell from swellDirection (degrees true) of seaWaveHeight at sea, with
    // the shelter now in `sheltered`.
    void EvaluateShoreHeights(double swellDirection, double seaWaveHeight);

    // The same in two steps, for many heights from one direction: the direction's offsets and
    // cosines with the shelter now in `sheltered`, then the heights from them, bit for bit those
    // EvaluateShoreHeights gives.
    void EvaluateDirection(double swellDirection);
    void EvaluateHeights(double seaWaveHeight);
    std::vector<long double> offsetCosines; // of each offset, unrounded; 0 where fully sheltered
};
