#pragma once
#include <span>

// The swell directions the direction slider offers on a coast read from a file: 121 whole
// degrees centred on the way the coast faces on the whole. The ends may lie below 0 or above
// 359 where the range wraps past north; CompassDegrees turns a position into 0 to 359.
struct DirectionRange
{
    int min;
    int max;
};

// The built-in coast's directions, 180 to 300; a loaded coast's slider offers as many.
inline constexpr DirectionRange BuiltInDirections{180, 300};
inline constexpr int DirectionPositions = BuiltInDirections.max - BuiltInDirections.min + 1;

// Centred on the length-weighted circular mean of the beach bearings (degrees), rounded to a
// whole degree. A coast that faces every way alike (a round island) has no mean, and gets the
// built-in coast's 180 to 300.
DirectionRange DirectionSliderRange(std::span<const double> bearings,
                                    std::span<const double> lengths);

// A slider position as a compass direction, 0 to 359.
int CompassDegrees(int position);
