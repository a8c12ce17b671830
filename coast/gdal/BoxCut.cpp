#include "BoxCut.h"
#include "ChainTidy.h"

#include <algorithm>
#include <cmath>

namespace {

// The part of the step a -> b that lies in the box, as fractions along it; empty when t0 >= t1.
void StepInBox(const LonLat &a, const LonLat &b, const GeoBox &box, double &t0, double &t1)
{
    t0 = 0;
    t1 = 1;
    const double dx = b.lon - a.lon, dy = b.lat - a.lat;
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {a.lon - box.west, box.east - a.lon, a.lat - box.south, box.north - a.lat};
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0) {
            if (q[i] < 0)
                t1 = -1;
            continue;
        }
        const double r = q[i] / p[i];
        if (p[i] < 0)
            t0 = std::max(t0, r);
        else
            t1 = std::min(t1, r);
    }
}

bool InBox(const LonLat &p, const GeoBox &box)
{
    return p.lon >= box.west && p.lon <= box.east && p.lat >= box.south && p.lat <= box.north;
}

LonLat Along(const LonLat &a, const LonLat &b, double t)
{
    if (t <= 0)
        return a;
    if (t >= 1)
        return b;
    return {a.lon + (b.lon - a.lon) * t, a.lat + (b.lat - a.lat) * t};
}

struct Run
{
    bool inside = false;
    std::vector<LonLat> points;
};

// The box moved by whole turns to the chain's longitudes.
GeoBox BoxNear(const GeoBox &box, const std::vector<LonLat> &points)
{
    double sum = 0;
    for (const LonLat &p : points)
        sum += p.lon;
    const double middle = sum / double(points.size());
    const double turns = std::round((middle - (box.west + box.east) / 2) / 360);
    return {box.west + 360 * turns, box.south, box.east + 360 * turns, box.north};
}

} // namespace

void CutByBox(const CoastChain &chain, const GeoBox &anyTurnBox, std::vector<CoastChain> &inside,
              std::vector<CoastChain> &outside)
{
    const auto &pts = chain.points;
    if (pts.size() < 2)
        return;
    const GeoBox box = BoxNear(anyTurnBox, pts);
    std::vector<Run> runs;
    runs.push_back({InBox(pts[0], box), {pts[0]}});
    for (std::size_t i = 0; i + 1 < pts.size(); ++i) {
        const LonLat &a = pts[i], &b = pts[i + 1];
        double t0, t1;
        StepInBox(a, b, box, t0, t1);
        const bool crosses = t1 > t0;
        if (runs.back().inside) {
            if (!crosses || t1 < 1) {
                const LonLat exit = crosses ? Along(a, b, t1) : a;
                runs.back().points.push_back(exit);
                runs.push_back({false, {exit}});
            }
        } else if (crosses) {
            const LonLat entry = Along(a, b, t0);
            runs.back().points.push_back(entry);
            runs.push_back({true, {entry}});
            if (t1 < 1) {
                const LonLat exit = Along(a, b, t1);
                runs.back().points.push_back(exit);
                runs.push_back({false, {exit}});
            }
        }
        runs.back().points.push_back(b);
    }
    bool closed = chain.closed;
    // A ring starts anywhere: its last run and its first are one run when they are of a kind.
    if (chain.closed && runs.size() > 1) {
        closed = false;
        if (runs.front().inside == runs.back().inside) {
            auto &last = runs.back().points;
            last.insert(last.end(), runs.front().points.begin() + 1, runs.front().points.end());
            runs.front() = std::move(runs.back());
            runs.pop_back();
        }
    }
    for (Run &run : runs) {
        DropRepeats(run.points);
        if (run.points.size() < 2)
            continue;
        (run.inside ? inside : outside).push_back({std::move(run.points), closed});
    }
}

GeoBox GrowBox(const GeoBox &box, double distanceKm)
{
    constexpr double kmPerDegree = 111.0; // a little under the shortest degree of latitude
    const double dLat = distanceKm / kmPerDegree;
    const double south = std::max(-90.0, box.south - dLat);
    const double north = std::min(90.0, box.north + dLat);
    const double widest = std::max(std::fabs(south), std::fabs(north));
    const double shrink = std::cos(widest * M_PI / 180);
    const double dLon = shrink < 0.01 ? 180 : std::min(180.0, dLat / shrink);
    return {box.west - dLon, south, box.east + dLon, north};
}
