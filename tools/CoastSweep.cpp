#include "CoastSweep.h"

#include "ShortestText.h"

namespace {
constexpr int DirectionsRound = 360;
}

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
    for (std::size_t i = 0; i < coast.size(); ++i)
        out << ",s" << i;
    out << '\n';
}

void WriteCoastSweepRow(int direction, const LoadedCoast &coast, std::ostream &out)
{
    out << direction << ',' << ShortestText(coast.maxShoreHeight);
    for (const double height : coast.shoreHeights)
        out << ',' << ShortestText(height);
    out << '\n';
}
