#pragma once
#include <span>

// A range of whole swell directions a slider offers. The ends may lie below 0 or above 359 where
// the range wraps past north; CompassDegrees turns a position into 0 to 359.
struct DirectionRange
{
    int min;
    int max;
};

// The built-in coast's directions, 180 to 300.
inline constexpr DirectionRange BuiltInDirections{180, 300};

// A coast read from a file faces every way somewhere: its slider runs round the whole compass,
// starting at CoastFacing.
inline constexpr DirectionRange EveryDirection{0, 359};

// The way a coast faces on the whole: the length-weighted circular mean of the beach bearings
// (degrees), rounded to a whole degree, 0 to 359. A coast that faces every way alike (a round
// island) has no mean, and gets the middle of the built-in coast's directions, 240.
int CoastFacing(std::span<const double> bearings, std::span<const double> lengths);

// A slider position as a compass direction, 0 to 359.
int CompassDegrees(int position);
