#include "CoastSweep.h"

#include "ParallelBlocks.h"
#include "ShortestText.h"

#include <string>
#include <vector>

namespace {
constexpr int DirectionsRound = 360;
constexpr std::size_t CellsPerBlock = 2048;
} // namespace

void SweepCoast(CoastRun &run, double seaWaveHeight,
                const std::function<void(int direction, const LoadedCoast &coast)> &row,
                const ProgressReport &progress)
{
    for (int direction = 0; direction < DirectionsRound; ++direction) {
        if (progress)
            progress("sweep", direction, DirectionsRound);
        run.Evaluate(direction, seaWaveHeight);
        row(direction, run.coast);
    }
    if (progress)
        progress("sweep", DirectionsRound, DirectionsRound);
}

void WriteCoastSweepHeader(const LoadedCoast &coast, std::ostream &out)
{
    out << "direction,max";
    for (const LoadedSegment &segment : coast.segments)
        out << ",s" << segment.id;
    out << '\n';
}

void WriteCoastSweepRow(int direction, const LoadedCoast &coast, std::ostream &out, int threads)
{
    const std::size_t n = coast.shoreHeights.size();
    std::vector<std::string> cells(n / CellsPerBlock + 1);
    ParallelBlocks(n, threads, CellsPerBlock, [&](std::size_t begin, std::size_t end) {
        // Built apart and moved in whole: threads appending to neighbouring strings in the
        // vector would share their cache lines at every number.
        std::string text;
        for (std::size_t i = begin; i < end; ++i) {
            text += ',';
            AppendShortestText(text, coast.shoreHeights[i]);
        }
        cells[begin / CellsPerBlock] = std::move(text);
    });
    out << direction << ',' << ShortestText(coast.maxShoreHeight);
    for (const std::string &text : cells)
        out << text;
    out << '\n';
}
