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

SegmentMeasure MeasureSegment(LonLat from, LonLat to)
{
    const GeographicLib::GeodesicLine line =
        Geodesic::WGS84().InverseLine(from.lat, from.lon, to.lat, to.lon);
    SegmentMeasure measure;
    measure.length = line.Distance();
    if (!(measure.length > 0.0))
        return measure;
    line.Position(measure.length / 2, measure.point.lat, measure.point.lon, measure.azimuth);
    measure.point.lon = Math::AngNormalize(measure.point.lon);
    if (measure.point.lon == 180.0)
        measure.point.lon = -180.0;
    return measure;
}

LoadedCoast BuildLoadedCoast(const CoastGeometry &coast)
{
    LoadedCoast loaded;
    loaded.name = coast.name;
    loaded.centre = coast.centre ? *coast.centre : LocalProjection::CentreOf(coast.chains);
    const bool numbered = coast.firstIds.size() == coast.chains.size();
    const LocalProjection plane(loaded.centre);

    std::vector<double> bearings;
    for (const CoastChain &chain : coast.chains)
        loaded.closedChains.push_back(chain.closed ? 1 : 0);
    for (std::size_t c = 0; c < coast.chains.size(); ++c) {
        const std::vector<LonLat> &points = coast.chains[c].points;
        std::size_t id = numbered ? coast.firstIds[c] : loaded.segments.size();
        for (std::size_t i = 0; i + 1 < points.size(); ++i) {
            const LonLat &from = points[i];
            const LonLat &to = points[i + 1];
            const SegmentMeasure measure = MeasureSegment(from, to);
            if (!(measure.length > 0.0))
                continue;
            LoadedSegment segment;
            segment.chain = static_cast<int>(c);
            segment.id = id++;
            segment.from = from;
            segment.to = to;
            segment.length = measure.length;
            segment.point = measure.point;
            segment.fromXY = plane.Forward(from);
            segment.toXY = plane.Forward(to);
            segment.pointXY = plane.Forward(segment.point);
            loaded.segments.push_back(segment);
            bearings.push_back(BeachBearing(measure.azimuth));
        }
    }
    loaded.ResetTables();
    loaded.beachBearings = std::move(bearings);
    return loaded;
}
