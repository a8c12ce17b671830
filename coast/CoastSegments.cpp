/*
 * Turns chains of points into numbered beach segments in two passes. The first measures and
 * projects the vertex pairs on several threads, each result going to its own slot of one flat
 * array. The second walks the chains in order on the calling thread, drops pairs without length
 * and hands out ids, so order and numbering do not depend on how the threads shared the work.
 */
#include "CoastSegments.h"

#include "LocalProjection.h"
#include "ParallelBlocks.h"

#include <GeographicLib/Geodesic.hpp>
#include <GeographicLib/GeodesicLine.hpp>
#include <GeographicLib/Math.hpp>

#include <algorithm>
#include <cmath>
#include <vector>

using GeographicLib::Geodesic;
using GeographicLib::Math;

namespace {

// Vertex pairs a thread takes at a time: a geodesic and three projections each.
constexpr std::size_t PairsPerBlock = 1024;

// A vertex pair measured on the ellipsoid and placed in the plane.
struct PlacedPair
{
    SegmentMeasure measure;
    LocalXY fromXY, toXY, pointXY;
};

} // namespace

double BeachBearing(double azimuth)
{
    double bearing = std::fmod(azimuth + 90.0, 360.0);
    // fmod keeps the sign, so an azimuth of -180 gives -90 and becomes 270; -90 gives 0 and
    // becomes 360.
    if (bearing <= 0.0)
        bearing += 360.0;
    return bearing;
}

SegmentMeasure MeasureSegment(LonLat from, LonLat to)
{
    const GeographicLib::GeodesicLine line =
        Geodesic::WGS84().InverseLine(from.lat, from.lon, to.lat, to.lon);
    SegmentMeasure measure;
    measure.length = line.Distance();
    measure.startAzimuth = line.Azimuth();
    // Written as a negation so that a NaN length also stops here, leaving the midpoint and its
    // azimuth at their defaults.
    if (!(measure.length > 0.0))
        return measure;
    line.Position(measure.length / 2, measure.point.lat, measure.point.lon, measure.azimuth);
    measure.point.lon = Math::AngNormalize(measure.point.lon);
    // AngNormalize may return either sign for the antimeridian; one form keeps the range
    // half-open.
    if (measure.point.lon == 180.0)
        measure.point.lon = -180.0;
    return measure;
}

LoadedCoast BuildLoadedCoast(const CoastGeometry &coast, int threads)
{
    LoadedCoast loaded;
    loaded.name = coast.name;
    loaded.centre = coast.centre ? *coast.centre : LocalProjection::CentreOf(coast.chains);
    // Given ids count only when there is one for each chain; otherwise numbering runs on from 0
    // across the coast.
    const bool numbered = coast.firstIds.size() == coast.chains.size();
    const LocalProjection plane(loaded.centre);

    // Every chain's pairs in one run, the first pair of chain c at firstPair[c].
    std::vector<std::size_t> firstPair;
    std::size_t pairs = 0;
    for (const CoastChain &chain : coast.chains) {
        firstPair.push_back(pairs);
        pairs += chain.points.empty() ? 0 : chain.points.size() - 1;
    }
    // Measured on the threads, each pair in a place of its own; kept in order below.
    std::vector<PlacedPair> placed(pairs);
    ParallelBlocks(pairs, threads, PairsPerBlock, [&](std::size_t begin, std::size_t end) {
        // The last chain starting at or before this pair. Chains of 3, 1 and 4 points start at 0,
        // 2 and 2, so pair 2 finds the third chain, passing over the one without pairs.
        std::size_t c = static_cast<std::size_t>(
            std::upper_bound(firstPair.begin(), firstPair.end(), begin) - firstPair.begin() - 1);
        for (std::size_t k = begin; k < end; ++k) {
            // A loop, not a single step, since chains without pairs share their start with the
            // next.
            while (c + 1 < firstPair.size() && k >= firstPair[c + 1])
                ++c;
            const std::vector<LonLat> &points = coast.chains[c].points;
            const std::size_t i = k - firstPair[c];
            PlacedPair &pair = placed[k];
            pair.measure = MeasureSegment(points[i], points[i + 1]);
            // The plane positions stay unset here; the pass below skips the pair by the same test.
            if (!(pair.measure.length > 0.0))
                continue;
            pair.fromXY = plane.Forward(points[i]);
            pair.toXY = plane.Forward(points[i + 1]);
            pair.pointXY = plane.Forward(pair.measure.point);
        }
    });

    std::vector<double> bearings;
    for (const CoastChain &chain : coast.chains)
        loaded.closedChains.push_back(chain.closed ? 1 : 0);
    for (std::size_t c = 0; c < coast.chains.size(); ++c) {
        const std::vector<LonLat> &points = coast.chains[c].points;
        const std::vector<double> &smoothed = coast.chains[c].pairBearings;
        // Only kept pairs take a number, so a repeated point leaves no gap in the ids.
        std::size_t id = numbered ? coast.firstIds[c] : loaded.segments.size();
        for (std::size_t i = 0; i + 1 < points.size(); ++i) {
            const PlacedPair &pair = placed[firstPair[c] + i];
            if (!(pair.measure.length > 0.0))
                continue;
            LoadedSegment segment;
            segment.chain = static_cast<int>(c);
            segment.id = id++;
            segment.from = points[i];
            segment.to = points[i + 1];
            segment.length = pair.measure.length;
            segment.point = pair.measure.point;
            segment.fromXY = pair.fromXY;
            segment.toXY = pair.toXY;
            segment.pointXY = pair.pointXY;
            loaded.segments.push_back(segment);
            // Smoothed bearings are indexed by pair, dropped ones included, while the list built
            // here stays in step with the segments.
            bearings.push_back(smoothed.empty() ? BeachBearing(pair.measure.azimuth) : smoothed[i]);
        }
    }
    loaded.ResetTables();
    loaded.beachBearings = std::move(bearings);
    return loaded;
}
