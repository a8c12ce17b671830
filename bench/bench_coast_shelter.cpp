// Shelter on a real coast of about 10,000 segments cut from GSHHG (full resolution, the coast of
// central California with San Francisco and Monterey bays): the time to prepare it, and to work out
// every segment's shelter for a new swell direction, as the window does on each direction event.
// Printed beside the plain evaluation of the same coast's shore heights, the floor every event
// pays.
#include "CoastSegments.h"
#include "CoastShelter.h"
#include "GshhgCut.h"

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <vector>

namespace {

// CPU time of this thread: the machine's other work does not count against the figures.
struct Clock
{
    static double now()
    {
        timespec t{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
        return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
    }
};

double Milliseconds(double d)
{
    return d;
}

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace

int main()
{
    const CoastGeometry cut = CutGshhgCoast("-125/-120/34/40", 'f');
    if (cut.chains.empty()) {
        std::puts("bench_coast_shelter: gmt with GSHHG full resolution is needed; skipped");
        return 0;
    }
    LoadedCoast coast = BuildLoadedCoast(cut);
    std::printf("coast: %zu segments in %zu chains\n", coast.size(), cut.chains.size());

    for (auto [fetch, spread] : {std::pair{50.0, 0.0}, {50.0, 10.0}, {2.0, 0.0}}) {
        const auto start = Clock::now();
        CoastShelter shelter(coast, {}, {fetch, spread});
        const double prepare = Milliseconds(Clock::now() - start);

        std::vector<double> fresh, evaluate;
        for (int direction = 200; direction < 260; ++direction) {
            const auto t0 = Clock::now();
            shelter.Apply(direction, coast.sheltered);
            const auto t1 = Clock::now();
            coast.EvaluateShoreHeights(direction, 10);
            const auto t2 = Clock::now();
            fresh.push_back(Milliseconds(t1 - t0));
            evaluate.push_back(Milliseconds(t2 - t1));
        }
        std::printf(
            "fetch %2.0f km, spread %2.0f: prepare %.1f ms; shelter for a direction %.2f ms median "
            "(evaluation alone %.3f ms, %.0fx); goal well under 16 ms\n",
            fetch, spread, prepare, Median(fresh), Median(evaluate),
            Median(fresh) / Median(evaluate));
    }
    return 0;
}
