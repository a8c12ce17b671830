#include "CoastTile.h"

#include "BoundingBox.h"
#include "CoastSegments.h"
#include "LocalProjection.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

std::string BoxArgument(const std::array<double, 4> &b)
{
    char text[128];
    std::snprintf(text, sizeof text, "--bbox %.10g,%.10g,%.10g,%.10g", b[0], b[1], b[2], b[3]);
    return text;
}

// Whether the pair's extent, grown by its own size and a little more (a geodesic bows out of
// the box of its ends, and its midpoint with it), meets the box, moved by whole turns to the pair.
bool PairNear(LonLat a, LonLat b, const std::array<double, 4> &box)
{
    if (std::max(std::fabs(a.lat), std::fabs(b.lat)) > 85)
        return true;
    const double slack = std::max(std::fabs(a.lon - b.lon), std::fabs(a.lat - b.lat)) + 0.01;
    const double turns = std::round(((a.lon + b.lon) / 2 - (box[0] + box[2]) / 2) / 360);
    const double west = box[0] + 360 * turns, east = box[2] + 360 * turns;
    return std::max(a.lon, b.lon) + slack >= west && std::min(a.lon, b.lon) - slack <= east &&
           std::max(a.lat, b.lat) + slack >= box[1] && std::min(a.lat, b.lat) - slack <= box[3];
}

// The rule BuildLoadedCoast keeps a pair by (a geodesic longer than nothing), without working
// out the geodesic where the two points plainly differ.
bool MakesSegment(LonLat a, LonLat b)
{
    if (a.lat != b.lat)
        return true;
    if (std::fabs(a.lat) != 90 && std::remainder(a.lon - b.lon, 360.0) != 0)
        return true;
    return MeasureSegment(a, b).length > 0;
}

enum class Kind
{
    Left,
    Own,
    Shelter
};

// Appends pair i of the chain to the last run when the pair before it was of the same kind,
// else starts a new run with it; with its bearing, when the chain has them.
void AddPair(std::vector<CoastChain> &runs, bool continues, const CoastChain &chain, std::size_t i)
{
    if (!continues)
        runs.push_back({{chain.points[i]}, false, {}});
    runs.back().points.push_back(chain.points[i + 1]);
    if (!chain.pairBearings.empty())
        runs.back().pairBearings.push_back(chain.pairBearings[i]);
}

} // namespace

bool TileHolds(const std::array<double, 4> &box, LonLat point)
{
    const double width = box[2] - box[0];
    double east = std::fmod(point.lon - box[0], 360.0);
    if (east < 0)
        east += 360;
    const bool northIn = point.lat < box[3] || (box[3] == 90 && point.lat == 90);
    return east < width && point.lat >= box[1] && northIn;
}

bool KeepTile(CoastGeometry &coast, const CoastReadOptions &options, std::string &error)
{
    std::array<double, 4> box = *options.bbox;
    std::string fault;
    if (!NormaliseBoundingBox(box, fault)) {
        error = BoxArgument(*options.bbox) + ": " + fault;
        return false;
    }
    const std::array<double, 4> reach = GrowBox(box, std::max(0.0, options.reachKm));
    // The whole file's plane, so that every number is the whole run's.
    coast.centre = LocalProjection::CentreOf(coast.chains);

    std::vector<CoastChain> own, shelter;
    std::vector<std::size_t> firstIds;
    std::size_t id = 0;
    for (const CoastChain &chain : coast.chains) {
        const std::vector<LonLat> &points = chain.points;
        const std::size_t runsBefore = own.size();
        Kind previous = Kind::Left;
        for (std::size_t i = 0; i + 1 < points.size(); ++i) {
            const LonLat a = points[i], b = points[i + 1];
            if (!MakesSegment(a, b)) {
                previous = Kind::Left;
                continue;
            }
            Kind kind = Kind::Left;
            if (PairNear(a, b, box) && TileHolds(box, MeasureSegment(a, b).point))
                kind = Kind::Own;
            else if (PairNear(a, b, reach))
                kind = Kind::Shelter;
            if (kind == Kind::Own) {
                if (previous != Kind::Own)
                    firstIds.push_back(id);
                AddPair(own, previous == Kind::Own, chain, i);
            } else if (kind == Kind::Shelter) {
                AddPair(shelter, previous == Kind::Shelter, chain, i);
            }
            previous = kind;
            ++id;
        }
        // A ring wholly in the tile stays a ring.
        if (chain.closed && own.size() == runsBefore + 1 &&
            own.back().points.size() == points.size())
            own.back().closed = true;
    }
    if (own.empty()) {
        error = EmptyTileError(*options.bbox, options.path);
        return false;
    }
    coast.chains = std::move(own);
    coast.firstIds = std::move(firstIds);
    coast.shelterOnly = std::move(shelter);
    return true;
}

std::string EmptyTileError(const std::array<double, 4> &box, const std::string &path)
{
    return BoxArgument(box) + ": holds no coast of " + path;
}

std::array<double, 4> GrowBox(const std::array<double, 4> &box, double distanceKm)
{
    constexpr double kmPerDegree = 110.0; // under the shortest degree of latitude, 110.57 km
    const double dLat = distanceKm / kmPerDegree;
    const double south = std::max(-90.0, box[1] - dLat);
    const double north = std::min(90.0, box[3] + dLat);
    const double widest = std::max(std::fabs(south), std::fabs(north));
    const double shrink = std::cos(widest * M_PI / 180);
    const double dLon = shrink < 0.01 ? 180 : std::min(180.0, dLat / shrink);
    return {box[0] - dLon, south, box[2] + dLon, north};
}
