#include "CutRing.h"
#include "ChainTidy.h"

#include <algorithm>
#include <cmath>

namespace {

bool OnAntimeridian(double lon)
{
    return std::fabs(std::remainder(lon, 360.0)) == 180;
}

// An edge along the antimeridian or on a pole. A step from +180 to -180 at one latitude has no
// length, so it is no edge to leave out.
bool IsCut(const LonLat &a, const LonLat &b)
{
    if (std::fabs(a.lat) == 90 && a.lat == b.lat)
        return true;
    return OnAntimeridian(a.lon) && OnAntimeridian(b.lon) && a.lat != b.lat;
}

double Turn(const std::vector<LonLat> &ring)
{
    return ring.back().lon - ring.front().lon;
}

// -1 for the South Pole, +1 for the North: the one the ring reaches, or else the nearer one.
int PoleInside(const std::vector<LonLat> &ring)
{
    double sum = 0;
    for (const LonLat &p : ring) {
        if (std::fabs(p.lat) == 90)
            return p.lat < 0 ? -1 : 1;
        sum += p.lat;
    }
    return sum < 0 ? -1 : 1;
}

} // namespace

bool WindsRoundAPole(const std::vector<LonLat> &ring)
{
    return ring.size() >= 2 && Turn(ring) != 0;
}

bool IsCutRing(const std::vector<LonLat> &ring)
{
    if (WindsRoundAPole(ring))
        return true;
    for (std::size_t i = 0; i + 1 < ring.size(); ++i)
        if (IsCut(ring[i], ring[i + 1]))
            return true;
    return false;
}

bool AddCutRing(std::vector<LonLat> ring, bool outer, std::vector<CoastChain> &chains)
{
    if (ring.size() < 2)
        return false;
    // Walking west round the South Pole, or east round the North, keeps the pole on the left.
    const double turn = Turn(ring);
    const bool insideOnLeft = turn != 0 ? turn * PoleInside(ring) > 0 : SignedArea(ring) > 0;
    if (insideOnLeft != outer)
        std::reverse(ring.begin(), ring.end());

    std::vector<std::vector<LonLat>> runs;
    bool inRun = false;
    const std::size_t edges = ring.size() - 1;
    for (std::size_t i = 0; i < edges; ++i) {
        if (IsCut(ring[i], ring[i + 1])) {
            inRun = false;
            continue;
        }
        if (!inRun)
            runs.push_back({ring[i]});
        inRun = true;
        runs.back().push_back(ring[i + 1]);
    }
    // A ring starts anywhere: when it starts inside a run, its last run goes on into its first,
    // a whole turn on for a ring round a pole.
    if (runs.size() > 1 && !IsCut(ring[0], ring[1]) && !IsCut(ring[edges - 1], ring[edges])) {
        const double shift = Turn(ring);
        std::vector<LonLat> &last = runs.back();
        for (std::size_t k = 1; k < runs.front().size(); ++k)
            last.push_back({runs.front()[k].lon + shift, runs.front()[k].lat});
        runs.front() = std::move(last);
        runs.pop_back();
    }
    bool any = false;
    for (std::vector<LonLat> &run : runs) {
        DropRepeats(run);
        if (run.size() < 2)
            continue;
        chains.push_back({std::move(run), false, {}});
        any = true;
    }
    return any;
}
