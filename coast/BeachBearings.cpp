#include "BeachBearings.h"

#include "CoastSegments.h"
#include "ParallelBlocks.h"

#include <GeographicLib/Geodesic.hpp>
#include <GeographicLib/GeodesicLine.hpp>

#include <algorithm>
#include <cmath>
#include <limits>

using GeographicLib::Geodesic;

namespace {

// Pairs a thread takes at a time: two to four geodesics each.
constexpr std::size_t PairsPerBlock = 512;

// A pair of consecutive points measured, and where along its chain it starts.
struct MeasuredPair
{
    SegmentMeasure measure;
    double start = 0; // metres along the chain from its first point
};

// One chain's pairs measured, with the chain's length.
struct MeasuredChain
{
    const CoastChain *chain = nullptr;
    std::size_t firstPair = 0; // index of its first pair among every chain's
    std::size_t pairs = 0;
    double length = 0;
};

// The point `along` metres from the chain's first point (0 to its length), on the geodesic of
// the pair it falls in; a vertex exactly where it falls on one.
LonLat PointAlong(const MeasuredChain &chain, const MeasuredPair *pairs, double along)
{
    const MeasuredPair *end = pairs + chain.pairs;
    const MeasuredPair *after = std::upper_bound(
        pairs, end, along, [](double s, const MeasuredPair &pair) { return s < pair.start; });
    const std::size_t k = after == pairs ? 0 : static_cast<std::size_t>(after - pairs) - 1;
    const std::vector<LonLat> &points = chain.chain->points;
    const double into = along - pairs[k].start;
    if (!(into > 0))
        return points[k];
    if (into >= pairs[k].measure.length)
        return points[k + 1];
    LonLat point;
    Geodesic::WGS84().Direct(points[k].lat, points[k].lon, pairs[k].measure.startAzimuth, into,
                             point.lat, point.lon);
    return point;
}

// The smoothed bearing of pair k of the chain, which has a length.
double PairBearing(const MeasuredChain &chain, const MeasuredPair *pairs, std::size_t k,
                   double metres, std::size_t firstSegment, std::size_t lastSegment)
{
    const MeasuredPair &pair = pairs[k];
    const double own = BeachBearing(pair.measure.azimuth);
    const bool closed = chain.chain->closed;
    const double half = (closed ? std::min(metres, chain.length / 2) : metres) / 2;
    if (half <= pair.measure.length / 2)
        return own;
    const double middle = pair.start + pair.measure.length / 2;
    double before = middle - half, after = middle + half;
    if (closed) {
        if (before < 0)
            before += chain.length;
        if (after >= chain.length)
            after -= chain.length;
    } else {
        // Clamped at the line's ends, where the first and last segments start and end.
        const bool beforeOnSegment = k == firstSegment;
        const bool afterOnSegment = k == lastSegment;
        if (beforeOnSegment && afterOnSegment)
            return own;
        before = beforeOnSegment ? pair.start : std::max(0.0, before);
        after = afterOnSegment ? pair.start + pair.measure.length : std::min(chain.length, after);
    }
    const LonLat from = PointAlong(chain, pairs, before);
    const LonLat to = PointAlong(chain, pairs, after);
    const GeographicLib::GeodesicLine line =
        Geodesic::WGS84().InverseLine(from.lat, from.lon, to.lat, to.lon);
    const double distance = line.Distance();
    if (!(distance > 0))
        return own; // a line that comes back on itself: no way to go between the two points
    double lat = 0, lon = 0, azimuth = 0;
    line.Position(distance / 2, lat, lon, azimuth);
    return BeachBearing(azimuth);
}

} // namespace

void SmoothBeachBearings(std::vector<CoastChain> &chains, double metres, int threads)
{
    for (CoastChain &chain : chains)
        chain.pairBearings.clear();
    if (!(metres > 0))
        return;

    std::vector<MeasuredChain> measured;
    std::size_t pairCount = 0;
    for (const CoastChain &chain : chains) {
        const std::size_t pairs = chain.points.empty() ? 0 : chain.points.size() - 1;
        measured.push_back({&chain, pairCount, pairs, 0});
        pairCount += pairs;
    }
    // Which chain each pair belongs to, so blocks of pairs can cross chains.
    std::vector<std::size_t> chainOf(pairCount);
    for (std::size_t c = 0; c < measured.size(); ++c)
        std::fill_n(chainOf.begin() + static_cast<std::ptrdiff_t>(measured[c].firstPair),
                    measured[c].pairs, c);

    std::vector<MeasuredPair> pairs(pairCount);
    ParallelBlocks(pairCount, threads, PairsPerBlock, [&](std::size_t begin, std::size_t end) {
        for (std::size_t p = begin; p < end; ++p) {
            const MeasuredChain &chain = measured[chainOf[p]];
            const std::size_t i = p - chain.firstPair;
            pairs[p].measure = MeasureSegment(chain.chain->points[i], chain.chain->points[i + 1]);
        }
    });
    // Lengths summed in order on one thread, so every position is the same on any number.
    std::vector<std::size_t> firstSegment(measured.size()), lastSegment(measured.size());
    for (std::size_t c = 0; c < measured.size(); ++c) {
        MeasuredChain &chain = measured[c];
        double along = 0;
        bool any = false;
        for (std::size_t i = 0; i < chain.pairs; ++i) {
            MeasuredPair &pair = pairs[chain.firstPair + i];
            pair.start = along;
            if (!(pair.measure.length > 0))
                continue;
            if (!any)
                firstSegment[c] = i;
            lastSegment[c] = i;
            any = true;
            along += pair.measure.length;
        }
        chain.length = along;
    }

    std::vector<double> bearings(pairCount, std::numeric_limits<double>::quiet_NaN());
    ParallelBlocks(pairCount, threads, PairsPerBlock, [&](std::size_t begin, std::size_t end) {
        for (std::size_t p = begin; p < end; ++p) {
            const std::size_t c = chainOf[p];
            const MeasuredChain &chain = measured[c];
            const MeasuredPair *chainPairs = pairs.data() + chain.firstPair;
            const std::size_t k = p - chain.firstPair;
            if (chainPairs[k].measure.length > 0)
                bearings[p] =
                    PairBearing(chain, chainPairs, k, metres, firstSegment[c], lastSegment[c]);
        }
    });
    for (std::size_t c = 0; c < chains.size(); ++c)
        chains[c].pairBearings.assign(
            bearings.begin() + static_cast<std::ptrdiff_t>(measured[c].firstPair),
            bearings.begin() +
                static_cast<std::ptrdiff_t>(measured[c].firstPair + measured[c].pairs));
}
