#include "BoxOutline.h"

#include "LocalProjection.h"

namespace {

constexpr int PointsPerEdge = 256;

} // namespace

std::vector<LocalXY> BoxOutline(const LonLat &centre, const std::array<double, 4> &box)
{
    const auto &[west, south, east, north] = box;
    const LocalProjection plane(centre);
    std::vector<LocalXY> outline;
    outline.reserve(4 * (PointsPerEdge + 1));
    for (int i = 0; i <= PointsPerEdge; ++i) {
        const double along = double(i) / PointsPerEdge;
        const double lon = west + (east - west) * along;
        const double lat = south + (north - south) * along;
        outline.push_back(plane.Forward({lon, south}));
        outline.push_back(plane.Forward({lon, north}));
        outline.push_back(plane.Forward({west, lat}));
        outline.push_back(plane.Forward({east, lat}));
    }
    return outline;
}
