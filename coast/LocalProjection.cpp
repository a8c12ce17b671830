#include "LocalProjection.h"

#include "CoastGeometry.h"

#include <GeographicLib/Constants.hpp>
#include <GeographicLib/Math.hpp>

#include <algorithm>
#include <limits>

using GeographicLib::Math;

LocalProjection::LocalProjection(LonLat centre)
    : centre(centre),
      plane(GeographicLib::Constants::WGS84_a(), GeographicLib::Constants::WGS84_f(), 1.0)
{
    double x = 0;
    plane.Forward(centre.lon, centre.lat, centre.lon, x, originY);
}

LonLat LocalProjection::CentreOf(const std::vector<CoastChain> &chains)
{
    double reference = std::numeric_limits<double>::quiet_NaN();
    double west = std::numeric_limits<double>::infinity(), east = -west;
    double south = west, north = -west;
    for (const CoastChain &chain : chains) {
        for (const LonLat &p : chain.points) {
            if (std::isnan(reference))
                reference = p.lon;
            const double lon = reference + Math::AngDiff(reference, p.lon);
            west = std::min(west, lon);
            east = std::max(east, lon);
            south = std::min(south, p.lat);
            north = std::max(north, p.lat);
        }
    }
    if (std::isnan(reference))
        return {};
    return {Math::AngNormalize((west + east) / 2), (south + north) / 2};
}

LocalXY LocalProjection::Forward(LonLat where) const
{
    double x = 0, y = 0;
    plane.Forward(centre.lon, where.lat, where.lon, x, y);
    return {x, y - originY};
}

LocalProjection::GridBearing LocalProjection::ToGrid(LonLat where, double trueBearing) const
{
    double x = 0, y = 0, gamma = 0, k = 1;
    plane.Forward(centre.lon, where.lat, where.lon, x, y, gamma, k);
    return {trueBearing - gamma, k};
}
