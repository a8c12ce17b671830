#include "BoxOutline.h"

#include "EqualEarth.h"
#include "LocalProjection.h"

#include <functional>
#include <optional>

namespace {

constexpr int PointsPerEdge = 256;

} // namespace

std::vector<LocalXY> BoxOutline(const MapPlane &map, const std::array<double, 4> &box)
{
    const auto &[west, south, east, north] = box;
    std::optional<LocalProjection> plane;
    if (map.kind == MapPlane::Kind::Local)
        plane.emplace(map.centre);
    const double westOnMap = LongitudeStep(map.centralLongitude, west);
    const auto onMap = [&](double lon, double lat) {
        return plane ? plane->Forward({lon, lat})
                     : EqualEarthForward(westOnMap + (lon - west), lat);
    };
    std::vector<LocalXY> outline;
    outline.reserve(4 * (PointsPerEdge + 1));
    for (int i = 0; i <= PointsPerEdge; ++i) {
        const double along = double(i) / PointsPerEdge;
        const double lon = west + (east - west) * along;
        const double lat = south + (north - south) * along;
        outline.push_back(onMap(lon, south));
        outline.push_back(onMap(lon, north));
        outline.push_back(onMap(west, lat));
        outline.push_back(onMap(east, lat));
    }
    return outline;
}
