#include "CoastShelter.h"

#include <GeographicLib/Math.hpp>

#include <boost/geometry/algorithms/intersects.hpp>

#include <cmath>
#include <cstdlib>
#include <numbers>

namespace bg = boost::geometry;
namespace bgi = boost::geometry::index;

namespace {

constexpr double SeawardStartMetres = 1.0;
constexpr std::size_t MaxKeptAzimuths = 720;
constexpr double NearSearchMetres = 2000.0;

double Radians(double degrees)
{
    return degrees * std::numbers::pi / 180.0;
}

// Azimuths are keyed in [0, 360) so that 360 and 0, or -10 and 350, share their rays.
double AzimuthKey(double azimuth)
{
    double key = std::fmod(azimuth, 360.0);
    if (key < 0)
        key += 360.0;
    return key == 360.0 ? 0.0 : key;
}

} // namespace

CoastShelter::CoastShelter(const LoadedCoast &coast, const std::vector<CoastChain> &shelterOnly,
                           ShelterSettings settings)
    : settings(settings), plane(coast.centre), segmentCount(coast.size())
{
    if (!Enabled())
        return;

    std::vector<Segment> &all = segments;
    all.reserve(coast.size());
    starts.reserve(coast.size());
    for (const LoadedSegment &s : coast.segments) {
        const Point from(s.fromXY.x, s.fromXY.y), to(s.toXY.x, s.toXY.y);
        all.emplace_back(from, to);

        // The chord's right-hand normal is seaward.
        const double dx = s.toXY.x - s.fromXY.x, dy = s.toXY.y - s.fromXY.y;
        const double chord = std::hypot(dx, dy);
        const double mx = (s.fromXY.x + s.toXY.x) / 2, my = (s.fromXY.y + s.toXY.y) / 2;
        const LocalProjection::GridBearing grid = plane.ToGrid(s.point, 0.0);
        const double offset = chord > 0 ? SeawardStartMetres * grid.scale / chord : 0.0;
        starts.push_back({Point(mx + dy * offset, my - dx * offset), -grid.degrees, grid.scale});
    }
    for (const CoastChain &chain : shelterOnly) {
        for (std::size_t i = 0; i + 1 < chain.points.size(); ++i) {
            const LocalXY a = plane.Forward({chain.points[i].lon, chain.points[i].lat});
            const LocalXY b = plane.Forward({chain.points[i + 1].lon, chain.points[i + 1].lat});
            all.emplace_back(Point(a.x, a.y), Point(b.x, b.y));
        }
    }
    tree = Tree(all);         // packed in one go
    all.resize(coast.size()); // the coast's own, for each ray's first test
}

bool CoastShelter::RayBlocked(std::size_t segment, double azimuth) const
{
    const RayStart &from = starts[segment];
    const double grid = Radians(azimuth - from.convergence);
    const double reach = settings.fetchKm * 1000.0 * from.scale;
    const double x = bg::get<0>(from.start), y = bg::get<1>(from.start);
    const double dx = std::sin(grid), dy = std::cos(grid);
    const Segment ray(from.start, Point(x + reach * dx, y + reach * dy));
    // A beach facing away from the swell meets its own segment: no search needed.
    if (bg::intersects(ray, segments[segment]))
        return true;
    // Most sheltering land lies close by, where a short ray meets it among few of the tree's
    // boxes; only the rays that get that far search the whole fetch.
    const double near = NearSearchMetres * from.scale;
    if (near < reach) {
        const Segment shortRay(from.start, Point(x + near * dx, y + near * dy));
        if (tree.qbegin(bgi::intersects(shortRay)) != tree.qend())
            return true;
    }
    return tree.qbegin(bgi::intersects(ray)) != tree.qend();
}

std::vector<CoastShelter::Ray> CoastShelter::Rays(double direction) const
{
    const int reach = static_cast<int>(std::floor(settings.spreadDegrees));
    if (reach < 1)
        return {{direction, 1.0}};
    std::vector<Ray> rays;
    for (int k = -reach; k <= reach; ++k) {
        // The spread's own edge maps to 90 degrees and weighs nothing: no ray is cast there.
        if (std::abs(k) >= settings.spreadDegrees)
            continue;
        rays.push_back({direction + k, std::cos(Radians(90.0 * k / settings.spreadDegrees))});
    }
    return rays;
}

const std::vector<bool> &CoastShelter::BlockedToward(double azimuth)
{
    const double key = AzimuthKey(azimuth);
    // Whole degrees of a sweep or a slider fit many times over; odd directions must not pile up.
    if (blockedByAzimuth.size() >= MaxKeptAzimuths)
        blockedByAzimuth.clear();
    auto found = blockedByAzimuth.find(key);
    if (found != blockedByAzimuth.end())
        return found->second;
    std::vector<bool> blocked(starts.size());
    for (std::size_t i = 0; i < starts.size(); ++i)
        blocked[i] = RayBlocked(i, key);
    return blockedByAzimuth.emplace(key, std::move(blocked)).first->second;
}

void CoastShelter::Apply(double direction, std::vector<double> &sheltered)
{
    sheltered.assign(segmentCount, 0.0);
    if (!Enabled())
        return;
    // Weights are summed in the same order for the blocked share as for the whole, so a segment
    // every ray reaches or none does comes out exactly 0 or 1.
    const std::vector<Ray> rays = Rays(direction);
    double total = 0;
    for (const Ray &ray : rays) {
        total += ray.weight;
        const std::vector<bool> &blocked = BlockedToward(ray.azimuth);
        for (std::size_t i = 0; i < segmentCount; ++i)
            if (blocked[i])
                sheltered[i] += ray.weight;
    }
    for (double &share : sheltered)
        share /= total;
}
