#include "CoastSegments.h"

#include "LocalProjection.h"

#include <GeographicLib/Geodesic.hpp>
#include <GeographicLib/GeodesicLine.hpp>
#include <GeographicLib/Math.hpp>

#include <cmath>

using GeographicLib::Geodesic;
using GeographicLib::Math;

namespace {

// The seaward normal of a walk heading `azimuth` with the sea on its right, in (0, 360].
double BeachBearing(double azimuth)
{
    double bearing = std::fmod(azimuth + 90.0, 360.0);
    if (bearing <= 0.0)
        bearing += 360.0;
    return bearing;
}

} // namespace

LoadedCoast BuildLoadedCoast(const CoastGeometry &coast)
{
    const Geodesic &wgs84 = Geodesic::WGS84();
    LoadedCoast loaded;
    loaded.name = coast.name;
    loaded.centre = LocalProjection::CentreOf(coast.chains);
    const LocalProjection plane(loaded.centre);

    std::vector<double> bearings;
    for (const CoastChain &chain : coast.chains)
        loaded.closedChains.push_back(chain.closed ? 1 : 0);
    for (std::size_t c = 0; c < coast.chains.size(); ++c) {
        const std::vector<LonLat> &points = coast.chains[c].points;
        for (std::size_t i = 0; i + 1 < points.size(); ++i) {
            const LonLat &from = points[i];
            const LonLat &to = points[i + 1];
            const GeographicLib::GeodesicLine line =
                wgs84.InverseLine(from.lat, from.lon, to.lat, to.lon);
            const double length = line.Distance();
            if (!(length > 0.0))
                continue;
            LoadedSegment segment;
            segment.chain = static_cast<int>(c);
            segment.from = from;
            segment.to = to;
            segment.length = length;
            double azimuth = 0;
            line.Position(length / 2, segment.point.lat, segment.point.lon, azimuth);
            segment.point.lon = Math::AngNormalize(segment.point.lon);
            if (segment.point.lon == 180.0)
                segment.point.lon = -180.0;
            segment.fromXY = plane.Forward(from);
            segment.toXY = plane.Forward(to);
            segment.pointXY = plane.Forward(segment.point);
            loaded.segments.push_back(segment);
            bearings.push_back(BeachBearing(azimuth));
        }
    }
    loaded.ResetTables();
    loaded.beachBearings = std::move(bearings);
    return loaded;
}
