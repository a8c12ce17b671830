// A coastline of about 100,000 segments, cut from GSHHG at high resolution as the bench runs (Chile
// from its southern fjords to Coquimbo): how long reading it takes against GDAL's own ogrinfo on
// the same file, what shelter adds, what taking the bearings over 500 m of shore adds, how many
// segment-directions a sweep works out per second with and without shelter, and the peak memory
// beyond what ogrinfo needs for the file. Then whether `swellchart-cli table` without a coast still
// starts without GDAL.
#include "CoastFile.h"
#include "CoastSegments.h"
#include "CoastShelter.h"
#include "GshhgCut.h"

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double Seconds(Clock::duration d)
{
    return std::chrono::duration<double>(d).count();
}

struct ChildRun
{
    double seconds = 0;
    long peakKb = 0;
    int status = -1;
};

// Runs work in a child process, so its peak memory is its own; the child's exit status is what
// work returns.
template <class Work> ChildRun InChild(Work work)
{
    std::fflush(stdout); // or the child would print the parent's buffer again
    const auto start = Clock::now();
    const pid_t pid = fork();
    if (pid == 0)
        _exit(work());
    ChildRun run;
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    run.seconds = Seconds(Clock::now() - start);
    run.peakKb = usage.ru_maxrss;
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

ChildRun Median(std::vector<ChildRun> runs)
{
    std::sort(runs.begin(), runs.end(),
              [](const ChildRun &a, const ChildRun &b) { return a.seconds < b.seconds; });
    return runs[runs.size() / 2];
}

ChildRun Program(const std::vector<std::string> &argv, bool quiet = true)
{
    return InChild([&] {
        if (quiet) {
            std::freopen("/dev/null", "w", stdout);
            std::freopen("/dev/null", "w", stderr);
        }
        std::vector<char *> args;
        for (const std::string &a : argv)
            args.push_back(const_cast<char *>(a.c_str()));
        args.push_back(nullptr);
        execvp(args[0], args.data());
        return 127;
    });
}

double SweepRate(LoadedCoast &coast, CoastShelter &shelter, int directions)
{
    const auto start = Clock::now();
    for (int i = 0; i < directions; ++i) {
        const double direction = i * 360.0 / directions;
        shelter.Apply(direction, coast.sheltered);
        coast.EvaluateShoreHeights(direction, 10);
    }
    return coast.size() * static_cast<double>(directions) / Seconds(Clock::now() - start);
}

// Reads the coast and builds its segments, and with shelter its R-tree too, as a command does,
// with the bearings taken over smoothMetres of shore (0: each segment's own); 0 when the coast
// holds segments.
int LoadCoast(const std::string &file, bool shelter, double smoothMetres = 500)
{
    CoastReadOptions options;
    options.path = file;
    options.smoothMetres = smoothMetres;
    CoastGeometry geometry;
    std::string error;
    if (!ReadCoastFile(options, geometry, error))
        return 1;
    const LoadedCoast coast = BuildLoadedCoast(geometry);
    if (shelter)
        const CoastShelter built(coast, geometry.shelterOnly, {50, 0});
    return coast.size() > 0 ? 0 : 1;
}

} // namespace

int main()
{
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("swellchart-bench-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    const std::string file = (dir / "chile-fjords.geojson").string();

    const CoastGeometry cut = CutGshhgCoast("-80/-60/-57/-28", 'h');
    if (cut.chains.empty() || !WriteGeoJsonLines(cut, file)) {
        std::puts("bench_coast_load: gmt with GSHHG high resolution is needed; skipped");
        std::filesystem::remove_all(dir);
        return 0;
    }
    std::printf("coast: %zu segments in %zu lines, %.1f MB of GeoJSON\n", SegmentsIn(cut),
                cut.chains.size(), std::filesystem::file_size(file) / 1e6);

    // Side by side, alternating, so both see the same machine.
    std::vector<ChildRun> gdal, ours, withShelter, ownBearings;
    for (int round = 0; round < 3; ++round) {
        gdal.push_back(Program({"ogrinfo", "-al", "-q", file}));
        ours.push_back(InChild([&] { return LoadCoast(file, false); }));
        withShelter.push_back(InChild([&] { return LoadCoast(file, true); }));
        ownBearings.push_back(InChild([&] { return LoadCoast(file, false, 0); }));
    }
    const ChildRun g = Median(gdal), o = Median(ours), s = Median(withShelter),
                   own = Median(ownBearings);
    if (g.status != 0 || o.status != 0 || s.status != 0 || own.status != 0) {
        std::printf("bench_coast_load: a run failed (ogrinfo %d, ours %d, with shelter %d, own "
                    "bearings %d)\n",
                    g.status, o.status, s.status, own.status);
        std::filesystem::remove_all(dir);
        return 1;
    }
    std::printf("loading, shelter off: %.3f s; ogrinfo -al -q: %.3f s; ratio %.2fx (goal <= 2x)\n",
                o.seconds, g.seconds, o.seconds / g.seconds);
    std::printf("bearings over 500 m of shore (--smooth 0: %.3f s, %.2fx ogrinfo): %.2fx the "
                "load with each segment's own\n",
                own.seconds, own.seconds / g.seconds, o.seconds / own.seconds);
    std::printf("shelter adds: %.3f s to prepare\n", s.seconds - o.seconds);
    std::printf("peak RSS: ours %.1f MB with shelter, %.1f MB without; ogrinfo %.1f MB; beyond "
                "GDAL's own: %.1f MB\n",
                s.peakKb / 1024.0, o.peakKb / 1024.0, g.peakKb / 1024.0,
                (s.peakKb - g.peakKb) / 1024.0);

    {
        CoastReadOptions options;
        options.path = file;
        CoastGeometry geometry;
        std::string error;
        ReadCoastFile(options, geometry, error);
        LoadedCoast coast = BuildLoadedCoast(geometry);
        CoastShelter off(coast, {}, {0, 0});
        CoastShelter on(coast, {}, {50, 0});
        std::printf("sweep: %.3g segment-directions/s without shelter, %.3g with shelter (50 km)\n",
                    SweepRate(coast, off, 36), SweepRate(coast, on, 12));
    }

#ifdef SWELLCHART_CLI
    // The table of the built-in coast must not load GDAL: the loader's own list says what it
    // opened.
    const std::string probe = "LD_DEBUG=libs " SWELLCHART_CLI " table --height 10 2>&1 >/dev/null";
    FILE *loader = popen(probe.c_str(), "r");
    int gdalLines = 0, libraries = 0;
    char line[1024];
    while (loader && std::fgets(line, sizeof line, loader)) {
        if (std::strstr(line, "calling init:"))
            ++libraries;
        if (std::strstr(line, "libgdal"))
            ++gdalLines;
    }
    if (loader)
        pclose(loader);
    std::vector<ChildRun> table;
    for (int i = 0; i < 21; ++i)
        table.push_back(Program({SWELLCHART_CLI, "table", "--height", "10"}));
    std::printf("swellchart-cli table without --coast: %s, %d libraries initialised, %.1f ms "
                "median start to exit\n",
                gdalLines == 0 ? "GDAL not loaded" : "GDAL LOADED", libraries,
                Median(table).seconds * 1e3);
#endif
    std::filesystem::remove_all(dir);
    return 0;
}
