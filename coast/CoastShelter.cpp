#include "CoastShelter.h"

#include "ParallelBlocks.h"

#include <GeographicLib/Math.hpp>

#include <boost/geometry/algorithms/envelope.hpp>
#include <boost/geometry/algorithms/intersects.hpp>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>

namespace bg = boost::geometry;
namespace bgi = boost::geometry::index;

namespace {

constexpr double SeawardStartMetres = 1.0;
constexpr std::size_t MaxKeptAzimuths = 720;
constexpr double NearSearchMetres = 2000.0;
// Segments a thread takes at a time: enough work to outweigh taking it, little enough that the
// threads finish together. A ray costs a search of the tree; the rest a few operations.
constexpr std::size_t RaysPerBlock = 64;
constexpr std::size_t SegmentsPerBlock = 4096;

using Point = boost::geometry::model::point<double, 2, boost::geometry::cs::cartesian>;
using Segment = boost::geometry::model::segment<Point>;

double Cross(const Point &o, const Point &a, const Point &b)
{
    return (bg::get<0>(a) - bg::get<0>(o)) * (bg::get<1>(b) - bg::get<1>(o)) -
           (bg::get<1>(a) - bg::get<1>(o)) * (bg::get<0>(b) - bg::get<0>(o));
}

// p lies within the box of a and b (used only when the three are in line).
bool Within(const Point &a, const Point &b, const Point &p)
{
    return std::min(bg::get<0>(a), bg::get<0>(b)) <= bg::get<0>(p) &&
           bg::get<0>(p) <= std::max(bg::get<0>(a), bg::get<0>(b)) &&
           std::min(bg::get<1>(a), bg::get<1>(b)) <= bg::get<1>(p) &&
           bg::get<1>(p) <= std::max(bg::get<1>(a), bg::get<1>(b));
}

// Whether two segments meet, touching included: the orientation test.
bool SegmentsMeet(const Segment &s, const Segment &t)
{
    const Point &a = s.first, &b = s.second, &c = t.first, &d = t.second;
    const double d1 = Cross(c, d, a), d2 = Cross(c, d, b);
    const double d3 = Cross(a, b, c), d4 = Cross(a, b, d);
    if (((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0)) && ((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0)))
        return true;
    return (d1 == 0 && Within(c, d, a)) || (d2 == 0 && Within(c, d, b)) ||
           (d3 == 0 && Within(a, b, c)) || (d4 == 0 && Within(a, b, d));
}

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

// More than 90 degrees between a beach's bearing and a direction: the beach faces away from it.
bool FacesAway(double bearing, double direction)
{
    const double apart = std::fabs(std::remainder(direction - bearing, 360.0));
    return apart > 90.0;
}

} // namespace

CoastShelter::CoastShelter(const LoadedCoast &coast, const std::vector<CoastChain> &shelterOnly,
                           ShelterSettings settings)
    : settings(settings), plane(coast.centre), segmentCount(coast.size()),
      bearings(coast.beachBearings)
{
    this->settings.threads = std::max(1, settings.threads);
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
    std::vector<Entry> entries;
    entries.reserve(all.size());
    for (std::size_t i = 0; i < all.size(); ++i) {
        Box box;
        bg::envelope(all[i], box);
        entries.emplace_back(box, static_cast<std::uint32_t>(i));
    }
    tree = Tree(entries); // packed in one go
}

CoastShelter::Segment CoastShelter::RayToward(std::size_t segment, double azimuth,
                                              double groundMetres) const
{
    const RayStart &from = starts[segment];
    const double grid = Radians(azimuth - from.convergence);
    const double reach = groundMetres * from.scale;
    const double x = bg::get<0>(from.start), y = bg::get<1>(from.start);
    return {from.start, Point(x + reach * std::sin(grid), y + reach * std::cos(grid))};
}

bool CoastShelter::RayBlocked(std::size_t segment, double azimuth) const
{
    if (FacesAway(bearings[segment], azimuth))
        return true;
    const double fetchMetres = settings.fetchKm * 1000.0;
    const Segment ray = RayToward(segment, azimuth, fetchMetres);
    // A beach facing away from the swell meets its own segment: no search needed.
    if (SegmentsMeet(ray, segments[segment]))
        return true;
    // Most sheltering land lies close by, where a short ray meets it among few of the tree's
    // boxes; only the rays that get that far search the whole fetch.
    if (NearSearchMetres < fetchMetres &&
        AnyCrossing(RayToward(segment, azimuth, NearSearchMetres)))
        return true;
    return AnyCrossing(ray);
}

double CoastShelter::RayReach(std::size_t segment, double azimuth) const
{
    if (!Enabled() || FacesAway(bearings[segment], azimuth))
        return 0.0;
    const double fetchMetres = settings.fetchKm * 1000.0;
    if (NearSearchMetres < fetchMetres) {
        const double share = FirstCrossing(RayToward(segment, azimuth, NearSearchMetres));
        if (share <= 1.0)
            return share * NearSearchMetres;
    }
    return std::min(1.0, FirstCrossing(RayToward(segment, azimuth, fetchMetres))) * fetchMetres;
}

double CoastShelter::FirstCrossing(const Segment &ray) const
{
    const Point &p = ray.first;
    const double rx = bg::get<0>(ray.second) - bg::get<0>(p);
    const double ry = bg::get<1>(ray.second) - bg::get<1>(p);
    double first = 2.0;
    for (auto it = tree.qbegin(bgi::intersects(ray)); it != tree.qend(); ++it) {
        const Segment &coast = segments[it->second];
        if (!SegmentsMeet(ray, coast))
            continue;
        const double cx = bg::get<0>(coast.first) - bg::get<0>(p);
        const double cy = bg::get<1>(coast.first) - bg::get<1>(p);
        const double sx = bg::get<0>(coast.second) - bg::get<0>(coast.first);
        const double sy = bg::get<1>(coast.second) - bg::get<1>(coast.first);
        const double across = rx * sy - ry * sx;
        double share;
        if (across != 0) {
            share = (cx * sy - cy * sx) / across;
        } else {
            // Along the ray: it meets the nearer end that lies on it.
            const double length2 = rx * rx + ry * ry;
            const double a = (cx * rx + cy * ry) / length2;
            const double b = ((cx + sx) * rx + (cy + sy) * ry) / length2;
            share = std::max(0.0, std::min(a, b));
        }
        first = std::min(first, std::clamp(share, 0.0, 1.0));
    }
    return first;
}

bool CoastShelter::AnyCrossing(const Segment &ray) const
{
    const auto meets = [&](const Entry &entry) {
        return SegmentsMeet(ray, segments[entry.second]);
    };
    return tree.qbegin(bgi::intersects(ray) && bgi::satisfies(meets)) != tree.qend();
}

double CoastShelter::KeyOf(double azimuth)
{
    return AzimuthKey(azimuth);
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

CoastShelter::Blocked CoastShelter::BlockedToward(double azimuth, int threads)
{
    const double key = AzimuthKey(azimuth);
    {
        const std::lock_guard lock(blockedLock);
        // Whole degrees of a sweep or a slider fit many times over; odd directions must not pile
        // up.
        if (blockedByAzimuth.size() >= MaxKeptAzimuths)
            blockedByAzimuth.clear();
        const auto found = blockedByAzimuth.find(key);
        if (found != blockedByAzimuth.end())
            return found->second;
    }
    // Each ray's answer in a byte of its own while the threads cast them: neighbours in a
    // vector<bool> share a word, which two threads must not write at once.
    std::vector<std::uint8_t> bytes(starts.size(), 0);
    ParallelBlocks(starts.size(), threads, RaysPerBlock,
                   [this, key, &bytes](std::size_t begin, std::size_t end) {
                       for (std::size_t i = begin; i < end; ++i)
                           bytes[i] = RayBlocked(i, key);
                   });
    auto blocked = std::make_shared<const std::vector<bool>>(bytes.begin(), bytes.end());
    const std::lock_guard lock(blockedLock);
    // Worked out meanwhile on another thread, the same answer is kept already.
    return blockedByAzimuth.try_emplace(key, std::move(blocked)).first->second;
}

double CoastShelter::ShareFor(std::size_t segment, double direction) const
{
    if (!Enabled())
        return 0.0;
    // Summed in the order Apply sums them.
    double total = 0;
    double blocked = 0.0;
    for (const Ray &ray : Rays(direction)) {
        total += ray.weight;
        if (RayBlocked(segment, AzimuthKey(ray.azimuth)))
            blocked += ray.weight;
    }
    return FacesAway(bearings[segment], direction) ? 1.0 : blocked / total;
}

bool CoastShelter::Ready(double direction) const
{
    if (!Enabled())
        return true;
    const std::lock_guard lock(blockedLock);
    // Apply empties a full store before it looks: nothing kept is sure to be there then.
    if (blockedByAzimuth.size() >= MaxKeptAzimuths)
        return false;
    for (const Ray &ray : Rays(direction))
        if (!blockedByAzimuth.contains(AzimuthKey(ray.azimuth)))
            return false;
    return true;
}

std::size_t CoastShelter::KeptDirections() const
{
    const std::lock_guard lock(blockedLock);
    return blockedByAzimuth.size();
}

void CoastShelter::Prepare(double azimuth, const std::atomic<bool> &stop)
{
    const double key = AzimuthKey(azimuth);
    {
        const std::lock_guard lock(blockedLock);
        if (blockedByAzimuth.contains(key) || blockedByAzimuth.size() + 1 >= MaxKeptAzimuths)
            return;
    }
    auto blocked = std::make_shared<std::vector<bool>>(starts.size());
    for (std::size_t i = 0; i < starts.size(); ++i) {
        if (i % RaysPerBlock == 0 && stop.load(std::memory_order_relaxed))
            return;
        (*blocked)[i] = RayBlocked(i, key);
    }
    const std::lock_guard lock(blockedLock);
    blockedByAzimuth.try_emplace(key, std::move(blocked));
}

void CoastShelter::AddBlocked(const std::vector<bool> &blocked, double weight,
                              std::vector<double> &sheltered) const
{
    for (std::size_t i = 0; i < segmentCount; ++i)
        if (blocked[i])
            sheltered[i] += weight;
}

void CoastShelter::Apply(double direction, std::vector<double> &sheltered)
{
    Apply(direction, sheltered, settings.threads);
}

void CoastShelter::Apply(double direction, std::vector<double> &sheltered, int threads)
{
    threads = std::max(1, threads);
    sheltered.assign(segmentCount, 0.0);
    if (!Enabled())
        return;
    // Weights are summed in the same order for the blocked share as for the whole, so a segment
    // every ray reaches or none does comes out exactly 0 or 1.
    const std::vector<Ray> rays = Rays(direction);
    double total = 0;
    for (const Ray &ray : rays) {
        total += ray.weight;
        AddBlocked(*BlockedToward(ray.azimuth, threads), ray.weight, sheltered);
    }
    ParallelBlocks(
        segmentCount, threads, SegmentsPerBlock, [&](std::size_t begin, std::size_t end) {
            for (std::size_t i = begin; i < end; ++i)
                sheltered[i] = FacesAway(bearings[i], direction) ? 1.0 : sheltered[i] / total;
        });
}

CoastShelter::Blocked CoastShelter::Kept(double key) const
{
    const std::lock_guard lock(blockedLock);
    const auto found = blockedByAzimuth.find(key);
    return found == blockedByAzimuth.end() ? nullptr : found->second;
}

void CoastShelter::ApplyOnThisThread(double direction, std::vector<double> &sheltered) const
{
    sheltered.assign(segmentCount, 0.0);
    if (!Enabled())
        return;
    double total = 0;
    std::vector<bool> cast;
    for (const Ray &ray : Rays(direction)) {
        total += ray.weight;
        const double key = AzimuthKey(ray.azimuth);
        // The answer found is held here, so emptying the store meanwhile leaves it whole.
        const Blocked kept = Kept(key);
        if (!kept) {
            cast.resize(segmentCount);
            for (std::size_t i = 0; i < segmentCount; ++i)
                cast[i] = RayBlocked(i, key);
        }
        AddBlocked(kept ? *kept : cast, ray.weight, sheltered);
    }
    for (std::size_t i = 0; i < segmentCount; ++i)
        sheltered[i] = FacesAway(bearings[i], direction) ? 1.0 : sheltered[i] / total;
}
