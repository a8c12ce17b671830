#include "CoastSweep.h"

#include "ParallelBlocks.h"
#include "ParallelInOrder.h"
#include "ShelterPreparation.h"
#include "ShortestText.h"

#include <span>
#include <string>
#include <vector>

namespace {

constexpr int DirectionsRound = 360;
constexpr std::size_t CellsPerBlock = 2048;
// Rows worked out ahead of the one written next, for each thread: enough that a thread seldom
// waits for the writing, few enough that the rows waiting stay a few megabytes on a long coast.
constexpr std::size_t RowsAheadPerThread = 4;

// ",h0,h1,..." for the heights, in their order.
void AppendCells(std::string &text, std::span<const double> heights)
{
    for (const double height : heights) {
        text += ',';
        AppendShortestText(text, height);
    }
}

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
        AppendCells(text, std::span(coast.shoreHeights).subspan(begin, end - begin));
        cells[begin / CellsPerBlock] = std::move(text);
    });
    out << direction << ',' << ShortestText(coast.maxShoreHeight);
    for (const std::string &text : cells)
        out << text;
    out << '\n';
}

void WriteCoastSweep(CoastRun &run, double seaWaveHeight, std::ostream &out, int threads,
                     const ProgressReport &progress)
{
    WriteCoastSweepHeader(run.coast, out);
    std::vector<double> directions;
    for (int direction = 0; direction < DirectionsRound; ++direction)
        directions.push_back(direction);
    // Every ray first, so that no direction's row waits on a neighbour's rays, nor casts them
    // again.
    PrepareDirections(*run.shelter, directions, threads,
                      [&progress](std::size_t done, std::size_t total) {
                          if (progress)
                              progress("sweep shelter", done, total);
                      });
    ParallelInOrder(
        directions.size(), threads, RowsAheadPerThread * static_cast<std::size_t>(threads),
        [&](std::size_t direction, std::string &row) {
            // Each row worked out and formatted in tables and text of its own, on one thread.
            SwellTables tables;
            run.EvaluateApart(directions[direction], seaWaveHeight, tables);
            row.reserve(tables.shoreHeights.size() * 20);
            row += std::to_string(direction);
            row += ',';
            AppendShortestText(row, tables.maxShoreHeight);
            AppendCells(row, tables.shoreHeights);
            row += '\n';
        },
        [&](std::size_t direction, const std::string &row) {
            if (progress)
                progress("sweep", direction, directions.size());
            out << row;
        });
    if (progress)
        progress("sweep", directions.size(), directions.size());
}
