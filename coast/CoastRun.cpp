#include "CoastRun.h"

#include "CoastSegments.h"
#include "ParallelBlocks.h"
#include "ShoreHeights.h"

#include <algorithm>
#include <span>
#include <vector>

namespace {

constexpr std::size_t HeightsPerBlock = 2048;

// LoadedCoast::EvaluateDirection in blocks of segments over the threads: each block its own
// offsets and cosines.
void DirectionInBlocks(LoadedCoast &coast, double direction, int threads)
{
    const std::size_t n = coast.size();
    coast.offsetCosines.resize(n);
    ParallelBlocks(n, threads, HeightsPerBlock, [&](std::size_t begin, std::size_t end) {
        const std::size_t count = end - begin;
        EvaluateShoreCosines(std::span(coast.beachBearings).subspan(begin, count),
                             std::span(coast.sheltered).subspan(begin, count), direction,
                             std::span(coast.bearingOffsets).subspan(begin, count),
                             std::span(coast.offsetCosines).subspan(begin, count));
    });
}

// LoadedCoast::EvaluateHeights in blocks. The largest height is kept as the model keeps it, a
// later one taking over only when strictly higher, block after block: the heights are finite, so
// it comes out as over the whole coast at once.
void HeightsInBlocks(LoadedCoast &coast, double height, int threads)
{
    const std::size_t n = coast.size();
    std::vector<double> largest(n / HeightsPerBlock + 1, 0.0);
    ParallelBlocks(n, threads, HeightsPerBlock, [&](std::size_t begin, std::size_t end) {
        const std::size_t count = end - begin;
        largest[begin / HeightsPerBlock] =
            ShoreHeightsFromCosines(std::span(coast.offsetCosines).subspan(begin, count),
                                    std::span(coast.sheltered).subspan(begin, count), height,
                                    std::span(coast.shoreHeights).subspan(begin, count));
    });
    coast.maxShoreHeight = 0.0;
    for (const double blockLargest : largest)
        if (!(coast.maxShoreHeight >= blockLargest))
            coast.maxShoreHeight = blockLargest;
}

} // namespace

void CoastRun::Evaluate(double direction, double height)
{
    if (evaluated && direction == evaluatedDirection && height == evaluatedHeight)
        return;
    // Another height from the same direction needs neither shelter nor cosines again.
    if (!evaluated || direction != evaluatedDirection) {
        shelter->Apply(direction, coast.sheltered, threads);
        DirectionInBlocks(coast, direction, threads);
    }
    HeightsInBlocks(coast, height, threads);
    evaluated = true;
    evaluatedDirection = direction;
    evaluatedHeight = height;
}

void CoastRun::EvaluateApart(double direction, double height, SwellTables &tables) const
{
    shelter->ApplyOnThisThread(direction, tables.sheltered);
    tables.bearingOffsets.resize(coast.size());
    tables.shoreHeights.resize(coast.size());
    // In one step, bit for bit the cosines and heights Evaluate works out in two.
    tables.maxShoreHeight =
        EvaluateShoreHeights(coast.beachBearings, tables.sheltered, direction, height,
                             tables.bearingOffsets, tables.shoreHeights);
}

void CoastRun::EvaluateSegments(double direction, double height,
                                std::span<const std::uint32_t> segments)
{
    // The tables now hold a mixture: the next Evaluate works out the whole coast.
    evaluated = false;
    coast.offsetCosines.resize(coast.size());
    for (const std::uint32_t i : segments) {
        coast.sheltered[i] = shelter->ShareFor(i, direction);
        EvaluateShoreCosines(std::span(coast.beachBearings).subspan(i, 1),
                             std::span(coast.sheltered).subspan(i, 1), direction,
                             std::span(coast.bearingOffsets).subspan(i, 1),
                             std::span(coast.offsetCosines).subspan(i, 1));
        ShoreHeightsFromCosines(std::span(coast.offsetCosines).subspan(i, 1),
                                std::span(coast.sheltered).subspan(i, 1), height,
                                std::span(coast.shoreHeights).subspan(i, 1));
    }
}

bool PrepareCoastRun(const CoastGeometry &geometry, const ShelterSettings &shelter, CoastRun &run,
                     std::string &error)
{
    // A run prepared again starts afresh, with no swell worked out.
    run = CoastRun();
    run.coast = BuildLoadedCoast(geometry, shelter.threads);
    if (run.coast.size() == 0) {
        error = "'" + geometry.name +
                "': no coast segment in it (every line has fewer than two "
                "distinct points)";
        return false;
    }
    run.shelter = std::make_shared<CoastShelter>(run.coast, geometry.shelterOnly, shelter);
    run.threads = std::max(1, shelter.threads);
    return true;
}

CoastRun RunBeside(const CoastRun &prepared, int threads)
{
    CoastRun run;
    // What BuildLoadedCoast gives, and nothing the prepared run's Evaluate writes meanwhile.
    const LoadedCoast &from = prepared.coast;
    run.coast.name = from.name;
    run.coast.centre = from.centre;
    run.coast.segments = from.segments;
    run.coast.closedChains = from.closedChains;
    run.coast.beachBearings = from.beachBearings;
    run.coast.ResetTables();
    run.shelter = prepared.shelter;
    run.threads = std::max(1, threads);
    return run;
}
