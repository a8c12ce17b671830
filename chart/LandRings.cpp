/*
 * Turns a coast's closed chains into rings and tells by them whether a point is on land. LandRings
 * cuts the segment list wherever the chain number changes, measures each closed run and sorts the
 * rings by area; OnLand relies on that order, letting the last ring that holds the point decide.
 */
#include "LandRings.h"

#include <algorithm>
#include <cmath>

namespace {

// Twice the signed area: positive anticlockwise.
double TwiceArea(const std::vector<LocalXY> &ring)
{
    // The unit square (0,0), (1,0), (1,1), (0,1) gives 2, all of it from the top edge.
    double sum = 0;
    for (std::size_t i = 0, j = ring.size() - 1; i < ring.size(); j = i++)
        sum += (ring[j].x - ring[i].x) * (ring[j].y + ring[i].y);
    return sum;
}

bool Inside(const LandRing &land, const LocalXY &point)
{
    if (point.x < land.lowest.x || point.x > land.highest.x || point.y < land.lowest.y ||
        point.y > land.highest.y)
        return false;
    const std::vector<LocalXY> &ring = land.points;
    // An odd number of edges crossed to the right of the point means inside. The same strict test
    // on both ends counts a corner the ring passes through once, and skips level edges, so the
    // division never meets a zero height.
    bool inside = false;
    for (std::size_t i = 0, j = ring.size() - 1; i < ring.size(); j = i++) {
        const LocalXY &a = ring[i];
        const LocalXY &b = ring[j];
        if ((a.y > point.y) != (b.y > point.y) &&
            point.x < (b.x - a.x) * (point.y - a.y) / (b.y - a.y) + a.x)
            inside = !inside;
    }
    return inside;
}

} // namespace

std::vector<LandRing> LandRings(const LoadedCoast &coast, std::span<const LocalXY> from)
{
    std::vector<std::pair<double, LandRing>> sized;
    const auto &segments = coast.segments;
    for (std::size_t i = 0; i < segments.size();) {
        const int chain = segments[i].chain;
        std::size_t end = i;
        while (end < segments.size() && segments[end].chain == chain)
            ++end;
        // Fewer than three points enclose no area. A chain number outside closedChains is passed
        // over like an open chain.
        if (chain >= 0 && std::size_t(chain) < coast.closedChains.size() &&
            coast.closedChains[std::size_t(chain)] && end - i >= 3) {
            LandRing ring;
            ring.points.assign(from.begin() + std::ptrdiff_t(i),
                               from.begin() + std::ptrdiff_t(end));
            ring.firstSegment = i;
            ring.lowest = ring.highest = ring.points.front();
            for (const LocalXY &point : ring.points) {
                ring.lowest = {std::min(ring.lowest.x, point.x), std::min(ring.lowest.y, point.y)};
                ring.highest = {std::max(ring.highest.x, point.x),
                                std::max(ring.highest.y, point.y)};
            }
            const double area = TwiceArea(ring.points);
            ring.land = area > 0;
            sized.emplace_back(std::fabs(area), std::move(ring));
        }
        i = end;
    }
    std::stable_sort(sized.begin(), sized.end(),
                     [](const auto &a, const auto &b) { return a.first > b.first; });
    std::vector<LandRing> rings;
    rings.reserve(sized.size());
    for (auto &[area, ring] : sized)
        rings.push_back(std::move(ring));
    return rings;
}

bool OnLand(std::span<const LandRing> rings, const LocalXY &point)
{
    // For a lake on an island, the island's ring sets true and the smaller lake's then sets false.
    // A point in no ring stays false.
    bool land = false;
    for (const LandRing &ring : rings)
        if (Inside(ring, point))
            land = ring.land;
    return land;
}
