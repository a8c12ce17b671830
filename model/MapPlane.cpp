#include "MapPlane.h"

#include "EqualEarth.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>
#include <utility>
#include <vector>

namespace {

constexpr double Degree = std::numbers::pi / 180;

// The transverse Mercator's scale at a point is 1 / cos(arc off its central meridian), where
// sin(arc) = cos(lat) sin(longitude from the meridian): past the largest scale once sin(arc)
// squared passes this.
constexpr double LargestSinSquared = 1 - 1 / (LocalPlaneLargestScale * LocalPlaneLargestScale);

bool LocalPlaneHolds(double centralLongitude, const LonLat &where)
{
    const double step = LongitudeStep(centralLongitude, where.lon);
    if (std::fabs(step) >= 90)
        return false;
    const double arcSin = std::cos(where.lat * Degree) * std::sin(step * Degree);
    return arcSin * arcSin <= LargestSinSquared;
}

// A longitude in [-180, 180).
double Wrapped(double lon)
{
    const double wrapped = std::remainder(lon, 360.0);
    return wrapped == 180 ? -180 : wrapped;
}

// The middle of the widest stretch of longitude no segment crosses, or none.
std::optional<double> MiddleOfWidestGap(const LoadedCoast &coast)
{
    // Each segment's longitudes from west to east, split where they pass 180.
    std::vector<std::pair<double, double>> spans;
    spans.reserve(coast.size());
    for (const LoadedSegment &segment : coast.segments) {
        const double step = LongitudeStep(segment.from.lon, segment.to.lon);
        const double west = Wrapped(step >= 0 ? segment.from.lon : segment.to.lon);
        const double east = west + std::fabs(step);
        spans.emplace_back(west, std::min(east, 180.0));
        if (east > 180)
            spans.emplace_back(-180.0, east - 360);
    }
    if (spans.empty())
        return std::nullopt;
    std::sort(spans.begin(), spans.end());
    double widest = 0, middle = 0;
    double reached = spans.front().second;
    for (const auto &[west, east] : spans) {
        if (west - reached > widest) {
            widest = west - reached;
            middle = (west + reached) / 2;
        }
        reached = std::max(reached, east);
    }
    // Round past 180 to the first segment again.
    const double round = spans.front().first + 360 - reached;
    if (round > widest) {
        widest = round;
        middle = (reached + spans.front().first + 360) / 2;
    }
    if (!(widest > 0))
        return std::nullopt;
    return Wrapped(middle);
}

} // namespace

double LongitudeStep(double from, double to)
{
    return std::remainder(to - from, 360.0);
}

MapPlane ChooseMapPlane(const LoadedCoast &coast)
{
    MapPlane map;
    map.centre = coast.centre;
    const bool holds = std::all_of(coast.segments.begin(), coast.segments.end(),
                                   [&](const LoadedSegment &segment) {
                                       return LocalPlaneHolds(coast.centre.lon, segment.from) &&
                                              LocalPlaneHolds(coast.centre.lon, segment.to);
                                   });
    if (holds)
        return map;
    map.kind = MapPlane::Kind::World;
    if (const std::optional<double> gap = MiddleOfWidestGap(coast))
        map.centralLongitude = Wrapped(*gap + 180);
    return map;
}

LocalXY OnWorldMap(double centralLongitude, const LonLat &where)
{
    return EqualEarthForward(LongitudeStep(centralLongitude, where.lon), where.lat);
}

MapSegment SegmentOnWorldMap(double centralLongitude, const LoadedSegment &segment)
{
    const double from = LongitudeStep(centralLongitude, segment.from.lon);
    return {
        EqualEarthForward(from, segment.from.lat),
        EqualEarthForward(from + LongitudeStep(segment.from.lon, segment.to.lon), segment.to.lat),
        EqualEarthForward(from + LongitudeStep(segment.from.lon, segment.point.lon),
                          segment.point.lat)};
}
