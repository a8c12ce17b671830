// Exposure over a year of hourly sea states on SW Norway (about 46,000 segments cut from GSHHG
// high resolution, 4-16 E, 58-66 N), shelter on, against the sweep of every whole direction on
// the same coast in the same run: the sweep is the floor, since a buoy's whole-degree directions
// need at most the sweep's 360 shelter passes. The goal is exposure <= 1.2 x sweep.
// The year is made up (MadeUpYear.h).
#include "CoastExposure.h"
#include "CoastSweep.h"
#include "GshhgCut.h"
#include "MadeUpYear.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ctime>

namespace {

double CpuMilliseconds()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

} // namespace

int main()
{
    const CoastGeometry cut = CutGshhgCoast("4/16/58/66", 'h');
    if (cut.chains.empty()) {
        std::puts("bench_coast_exposure: gmt with GSHHG high resolution is needed; skipped");
        return 0;
    }
    const WaveClimate year = MadeUpYear();

    CoastRun sweepRun;
    std::string error;
    if (!PrepareCoastRun(cut, {50, 0}, sweepRun, error)) {
        std::printf("bench_coast_exposure: %s\n", error.c_str());
        return 1;
    }
    std::printf("coast: %zu segments in %zu chains; %zu hourly records\n", sweepRun.coast.size(),
                cut.chains.size(), year.records.size());
    double sink = 0;
    const double sweepStart = CpuMilliseconds();
    SweepCoast(sweepRun, 2,
               [&sink](int, const LoadedCoast &coast) { sink += coast.maxShoreHeight; });
    const double sweep = CpuMilliseconds() - sweepStart;

    CoastRun exposureRun;
    PrepareCoastRun(cut, {50, 0}, exposureRun, error);
    const double exposureStart = CpuMilliseconds();
    const CoastExposure exposure = ExposureOf(exposureRun, year, 0.5);
    const double exposureTime = CpuMilliseconds() - exposureStart;
    sink += exposure.segments.front().power;

    std::printf("sweep --coast, 360 directions:   %9.0f ms CPU\n", sweep);
    std::printf("exposure, a year of records:     %9.0f ms CPU\n", exposureTime);
    std::printf("exposure / sweep: %.2f (goal <= 1.2)\n", exposureTime / sweep);
    // Printed so the work cannot be left out as unused.
    std::printf("checksum %.6g\n", sink);
    return 0;
}
