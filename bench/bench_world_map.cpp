// The whole world's coast on its world map, through the real swellchart-cli: `render --coast`
// (the window offscreen, the coast drawn and coloured) against `table --coast` of the same file
// (read, shelter, heights and each segment's pixel, nothing drawn), as ratios of wall-clock time
// and of CPU time; on a machine busy with other work only the second holds.
// The goal is at most 1.5: drawing a world of segments costs no more than half of what reading
// and working it out does. GSHHG at high resolution, some 1.9 million points, cut by gmt as the
// bench runs; intermediate resolution where the high one is not installed.
#include "ChildProcess.h"
#include "GshhgCut.h"

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// swellchart-cli with these arguments, its standard output to /dev/null.
ChildRun Cli(const std::vector<std::string> &arguments)
{
    std::vector<std::string> argv{SWELLCHART_CLI};
    argv.insert(argv.end(), arguments.begin(), arguments.end());
    return RunProgram(argv, "/dev/null");
}

std::string LoadAverage()
{
    std::ifstream in("/proc/loadavg");
    double one = 0;
    return in >> one ? std::to_string(one).substr(0, 4) : std::string("unknown");
}

} // namespace

int main()
{
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("swellchart-bench-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    const std::string file = (dir / "world.geojson").string();
    const std::string picture = (dir / "world.png").string();

    char resolution = 'h';
    CoastGeometry cut = CutGshhgCoast("-180/180/-90/90", resolution);
    if (cut.chains.empty())
        cut = CutGshhgCoast("-180/180/-90/90", resolution = 'i');
    if (cut.chains.empty() || !WriteGeoJsonLines(cut, file)) {
        std::puts("bench_world_map: gmt with GSHHG is needed; skipped");
        std::filesystem::remove_all(dir);
        return 0;
    }
    std::printf("world coast, resolution %c: %zu segments in %zu lines; load average %s\n",
                resolution, SegmentsIn(cut), cut.chains.size(), LoadAverage().c_str());

    const std::vector<std::string> table{"table", "--coast", file, "--size", "1280x800"};
    const std::vector<std::string> render{"render",   "--coast",  file,   "--size",
                                          "1280x800", "--output", picture};
    std::vector<ChildRun> tables, renders;
    // Alternating, so both see the same machine.
    for (int round = 0; round < 3; ++round) {
        tables.push_back(Cli(table));
        renders.push_back(Cli(render));
    }
    for (std::size_t k = 0; k < tables.size(); ++k)
        if (tables[k].status != 0 || renders[k].status != 0) {
            std::printf("a run failed (table status %d, render %d)\n", tables[k].status,
                        renders[k].status);
            std::filesystem::remove_all(dir);
            return 1;
        }
    const ChildRun t = MedianRun(tables), r = MedianRun(renders);
    std::printf("table --coast %.2f s (CPU %.2f s), render --coast %.2f s (CPU %.2f s): render / "
                "table %.2fx wall clock, %.2fx CPU time (goal <= 1.5x); load average %s at the "
                "end\n",
                t.seconds, t.cpuSeconds, r.seconds, r.cpuSeconds, r.seconds / t.seconds,
                r.cpuSeconds / t.cpuSeconds, LoadAverage().c_str());
    std::filesystem::remove_all(dir);
    return 0;
}
