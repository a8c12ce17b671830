// `sweep --coast` and `fetch --coast` through the real swellchart-cli on a coast of some 21,000
// segments cut from GSHHG (full resolution, California from San Diego to Cape Mendocino), and
// `sweep --coast` on SW Norway (GSHHG high, 4-16 E, 58-66 N, some 46,000 segments, shelter on), on
// one thread and on two; and `fetch` at 36 directions on SW Norway as time per segment-direction
// beside published figures of other fetch tools: wall-clock time, the ratio against the goal of
// at least 1.8 times faster on two idle cores, and the CPU time each run took and its ratio, which
// shows what working on two threads costs beyond one and how many cores the machine gave the run.
// The load average is printed with them: on a busy machine the wall-clock ratio says little, and
// the times less the main thread's waits for a core other processes held come nearer. The
// timed runs write to /dev/null, so the disk stays out of the figures (fetch at every degree writes
// some 470 MB); one more run of each into a file checks that both write the same bytes.
#include "ChildProcess.h"
#include "GshhgCut.h"

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// swellchart-cli with these arguments, its standard output to outputPath.
ChildRun Cli(const std::vector<std::string> &arguments, const std::string &outputPath)
{
    std::vector<std::string> argv{SWELLCHART_CLI};
    argv.insert(argv.end(), arguments.begin(), arguments.end());
    return RunProgram(argv, outputPath);
}

// Whether two files hold the same bytes, read a piece at a time: fetch's CSV runs to hundreds of
// megabytes.
bool SameBytes(const std::string &a, const std::string &b)
{
    std::ifstream x(a, std::ios::binary), y(b, std::ios::binary);
    return x && y &&
           std::equal(std::istreambuf_iterator<char>(x), std::istreambuf_iterator<char>(),
                      std::istreambuf_iterator<char>(y), std::istreambuf_iterator<char>());
}

std::string LoadAverage()
{
    std::ifstream in("/proc/loadavg");
    double one = 0;
    return in >> one ? std::to_string(one).substr(0, 4) : std::string("unknown");
}

// One command on one thread and on two: once each into a file, to compare the bytes, then timed
// three times each with standard output to /dev/null, alternating so both see the same machine,
// and the disk out of the figures. False when a run failed or the outputs differ.
struct Comparison
{
    ChildRun single, pair; // medians
    std::size_t rows = 0;  // of the output, its header left out
    bool good = false;     // every run worked and both wrote the same bytes
};

// The median of the runs' wall-clock times less their main thread's waits for a core.
double MedianUnqueued(const std::vector<ChildRun> &runs)
{
    std::vector<double> seconds;
    for (const ChildRun &run : runs)
        seconds.push_back(run.seconds - run.queuedSeconds);
    std::sort(seconds.begin(), seconds.end());
    return seconds.empty() ? 0.0 : seconds[seconds.size() / 2];
}

std::size_t RowsIn(const std::string &path)
{
    std::ifstream in(path, std::ios::binary);
    const auto lines =
        std::count(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>(), '\n');
    return lines > 0 ? std::size_t(lines - 1) : 0;
}

Comparison Compare(const char *what, const std::vector<std::string> &arguments,
                   const std::filesystem::path &dir)
{
    std::vector<std::string> one = arguments, two = arguments;
    one.insert(one.end(), {"--threads", "1"});
    two.insert(two.end(), {"--threads", "2"});
    const std::string oneFile = (dir / "one.out").string(), twoFile = (dir / "two.out").string();
    std::vector<ChildRun> single{Cli(one, oneFile)}, pair{Cli(two, twoFile)};
    Comparison result;
    const bool same = SameBytes(oneFile, twoFile);
    result.rows = RowsIn(oneFile);
    std::filesystem::remove(oneFile);
    std::filesystem::remove(twoFile);
    for (int round = 0; round < 3; ++round) {
        single.push_back(Cli(one, "/dev/null"));
        pair.push_back(Cli(two, "/dev/null"));
    }
    for (std::size_t k = 0; k < single.size(); ++k)
        if (single[k].status != 0 || pair[k].status != 0) {
            std::printf("%s: a run failed (status %d on 1 thread, %d on 2)\n", what,
                        single[k].status, pair[k].status);
            return result;
        }
    single.erase(single.begin());
    pair.erase(pair.begin());
    const ChildRun s = MedianRun(single), p = MedianRun(pair);
    const double unqueuedSingle = MedianUnqueued(single), unqueuedPair = MedianUnqueued(pair);
    std::printf("%s: 1 thread %.2f s, 2 threads %.2f s: %.2fx faster (goal >= 1.8x on 2 idle "
                "cores); CPU time %.2f s and %.2f s (2 threads / 1: %.2f), so the runs had %.2f "
                "and %.2f cores busy; output %s\n",
                what, s.seconds, p.seconds, s.seconds / p.seconds, s.cpuSeconds, p.cpuSeconds,
                p.cpuSeconds / s.cpuSeconds, s.cpuSeconds / s.seconds, p.cpuSeconds / p.seconds,
                same ? "the same" : "DIFFERS");
    std::printf("%s, less the main thread's waits for a core other processes held: 1 thread %.2f "
                "s, 2 threads %.2f s: %.2fx\n",
                what, unqueuedSingle, unqueuedPair, unqueuedSingle / unqueuedPair);
    result.single = s;
    result.pair = p;
    result.good = same;
    return result;
}

// On SW Norway: the sweep on one thread and on two, and fetch at 36 directions, the step wind and
// wave exposure tools take, as time per segment-direction, with the figures other tools publish.
// InVEST's coastal vulnerability model prepares its fetch for hours on large landmasses; a raster
// fetch method gives 0.83 ms a point for 8 directions on 12 cores: about 0.10 ms a
// point-direction, 1.2 ms of core time.
bool NorwayFigures(const std::filesystem::path &dir)
{
    const std::string file = (dir / "norway.geojson").string();
    const CoastGeometry cut = CutGshhgCoast("4/16/58/66", 'h');
    if (cut.chains.empty() || !WriteGeoJsonLines(cut, file)) {
        std::puts("SW Norway: gmt with GSHHG high resolution is needed; skipped");
        return true;
    }
    std::printf("coast: SW Norway, GSHHG high, 4-16 E, 58-66 N: %zu segments in %zu lines; load "
                "average %s\n",
                SegmentsIn(cut), cut.chains.size(), LoadAverage().c_str());
    const bool sweep =
        Compare("sweep --coast on SW Norway, 360 directions", {"sweep", "--coast", file}, dir).good;
    const Comparison fetch =
        Compare("fetch --coast --step 10, 36 directions", {"fetch", "--coast", file}, dir);
    if (!fetch.good || fetch.rows == 0)
        return false;
    const double rows = double(fetch.rows);
    std::printf("fetch, 36 directions: %zu segment-directions; per segment-direction %.2f us on 1 "
                "thread, %.2f us on 2 (wall clock), %.2f us of CPU time; raster method 100 us a "
                "point-direction on 12 cores (1200 us of core time); InVEST: hours of "
                "preparation\n",
                fetch.rows, fetch.single.seconds / rows * 1e6, fetch.pair.seconds / rows * 1e6,
                fetch.single.cpuSeconds / rows * 1e6);
    std::filesystem::remove(file);
    return sweep;
}

} // namespace

int main()
{
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("swellchart-bench-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    const std::string file = (dir / "california.geojson").string();

    const CoastGeometry cut = CutGshhgCoast("-126/-117/32/42", 'f');
    if (cut.chains.empty() || !WriteGeoJsonLines(cut, file)) {
        std::puts("bench_coast_threads: gmt with GSHHG full resolution is needed; skipped");
        std::filesystem::remove_all(dir);
        return 0;
    }
    std::printf("coast: %zu segments in %zu lines; %u cores; load average %s at the start\n",
                SegmentsIn(cut), cut.chains.size(), std::thread::hardware_concurrency(),
                LoadAverage().c_str());

    bool good = Compare("sweep --coast, 360 directions", {"sweep", "--coast", file}, dir).good;
    good = Compare("fetch --coast --step 1, 360 directions",
                   {"fetch", "--coast", file, "--step", "1"}, dir)
               .good &&
           good;
    good = NorwayFigures(dir) && good;
    std::printf("load average %s at the end\n", LoadAverage().c_str());
    std::filesystem::remove_all(dir);
    return good ? 0 : 1;
}
