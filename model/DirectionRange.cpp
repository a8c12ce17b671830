#include "DirectionRange.h"

#include <cmath>
#include <numbers>

namespace {

constexpr int BuiltInCentre = (BuiltInDirections.min + BuiltInDirections.max) / 2;
// Below this share of the total length the mean's direction is rounding noise.
constexpr double NoMeanShare = 1e-9;

} // namespace

int CoastFacing(std::span<const double> bearings, std::span<const double> lengths)
{
    constexpr double radiansPerDegree = std::numbers::pi / 180;
    double east = 0;
    double north = 0;
    double total = 0;
    for (std::size_t i = 0; i < bearings.size() && i < lengths.size(); ++i) {
        east += lengths[i] * std::sin(bearings[i] * radiansPerDegree);
        north += lengths[i] * std::cos(bearings[i] * radiansPerDegree);
        total += lengths[i];
    }
    if (total > 0 && std::hypot(east, north) > NoMeanShare * total)
        return CompassDegrees(int(std::lround(std::atan2(east, north) / radiansPerDegree)));
    return BuiltInCentre;
}

int CompassDegrees(int position)
{
    return ((position % 360) + 360) % 360;
}
