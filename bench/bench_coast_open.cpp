// Opening a large coast in the window against the table command on the same file: SW Norway cut
// from GSHHG high resolution by gmt as the bench runs (4-16 E, 58-66 N, some 46,000 segments in
// 5,900 pieces), shelter on at the default fetch.
//
// - the window at a client size of 1600 x 1000, from the file asked for (the way a drop or Ctrl+O
//   asks: read on a thread of its own, the window answering meanwhile) to the settled first frame
//   that shows the coast, and its peak resident memory (VmHWM) then, in a process that does only
//   that; against `swellchart-cli table --coast FILE` (wall clock and peak memory), run in turn;
// - in the same window, a resize to 1200 x 800, from the resize to the settled repaint.
//
// `bench_coast_open [--rounds R]`: R openings and R tables, medians printed with the goals.
#include "BenchWindow.h"
#include "ChildProcess.h"
#include "FormWindow.h"
#include "GshhgCut.h"
#include "MapSide.h"
#include "Unit1.h"

#include <QApplication>
#include <QTest>

#include <algorithm>
#include <functional>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

constexpr int DefaultRounds = 3;
constexpr int SettleLimitMs = 120000;
constexpr QSize OpenedAt(1600, 1000);
constexpr QSize ResizedTo(1200, 800);
const char *const Region = "4/16/58/66";

using Clock = std::chrono::steady_clock;

// The child process: the window at 1600 x 1000, the coast opened as a drop opens it, then a resize.
int OpenOnly(const char *path)
{
    TForm1 form;
    Form1 = &form;
    form.Show();
    if (!QTest::qWaitForWindowExposed(form.Window()))
        return 1;
    form.Window()->resize(OpenedAt);
    if (!Settle(SettleLimitMs, [&] { return form.ClientWidth() == OpenedAt.width(); }))
        return 1;

    CoastOptions options;
    options.read.path = path;
    const auto opening = Clock::now();
    form.Map->StartOpeningCoast(options);
    if (!Settle(SettleLimitMs, [&] { return !form.Map->OpeningCoast(); }) ||
        Form1->Map->Coast() == nullptr)
        return 1;
    const double opened = MillisecondsSince(opening);
    const double peak = OwnPeakKilobytes();

    const auto resizing = Clock::now();
    form.Window()->resize(ResizedTo);
    if (!Settle(SettleLimitMs, [&] { return form.ClientWidth() == ResizedTo.width(); }))
        return 1;
    std::printf("%.3f %.0f %.3f\n", opened, peak, MillisecondsSince(resizing));
    return 0;
}

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (argc == 3 && std::strcmp(argv[1], "--open-only") == 0) {
        QApplication application(argc, argv);
        CountEvents(application);
        return OpenOnly(argv[2]);
    }
    const int rounds = NumberAfter(argc, argv, "--rounds", DefaultRounds);
    const CoastGeometry cut = CutGshhgCoast(Region, 'h');
    if (cut.chains.empty()) {
        std::puts("bench_coast_open: gmt with GSHHG high resolution is needed; skipped");
        return 0;
    }
    char folder[] = "/tmp/bench_coast_open.XXXXXX";
    if (!mkdtemp(folder)) {
        std::perror("bench_coast_open");
        return 1;
    }
    const std::string path = std::string(folder) + "/sw-norway.geojson";
    const std::string output = std::string(folder) + "/output";
    if (!WriteGeoJsonLines(cut, path)) {
        std::fprintf(stderr, "bench_coast_open: cannot write %s\n", path.c_str());
        return 1;
    }
    std::printf("SW Norway: %zu segments in %zu pieces, shelter on at the default fetch\n",
                SegmentsIn(cut), cut.chains.size());

    const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
    std::vector<ChildRun> tables;
    std::vector<double> opened, peaks, resized;
    int status = 0;
    for (int round = 0; round < rounds && status == 0; ++round) {
        const ChildRun table = RunProgram({SWELLCHART_CLI, "table", "--coast", path}, "/dev/null");
        const ChildRun window = RunProgram({self, "--open-only", path}, output);
        double ms = 0, peak = 0, resize = 0;
        std::FILE *printed = std::fopen(output.c_str(), "r");
        const bool read = printed && std::fscanf(printed, "%lf %lf %lf", &ms, &peak, &resize) == 3;
        if (printed)
            std::fclose(printed);
        if (table.status != 0 || window.status != 0 || !read) {
            std::fprintf(stderr, "bench_coast_open: a run failed (table %d, window %d)\n",
                         table.status, window.status);
            status = 1;
            break;
        }
        tables.push_back(table);
        opened.push_back(ms);
        peaks.push_back(peak);
        resized.push_back(resize);
    }
    std::remove(path.c_str());
    std::remove(output.c_str());
    rmdir(folder);
    if (status != 0)
        return status;

    const ChildRun table = MedianRun(tables);
    const double openRatio = Median(opened) / (table.seconds * 1000);
    const double memoryRatio = Median(peaks) / double(table.peakKilobytes);
    std::printf("table --coast: %.0f ms, peak RSS %.1f MB (medians of %d)\n", table.seconds * 1000,
                double(table.peakKilobytes) / 1024, rounds);
    std::printf("window at %dx%d, file to the settled first frame: %.0f ms, %.2fx the table "
                "(goal <= 1.5: %s)\n",
                OpenedAt.width(), OpenedAt.height(), Median(opened), openRatio,
                openRatio <= 1.5 ? "met" : "OVER");
    std::printf("window peak RSS at that frame: %.1f MB, %.2fx the table's (goal <= 2: %s)\n",
                Median(peaks) / 1024, memoryRatio, memoryRatio <= 2 ? "met" : "OVER");
    std::printf("resize to %dx%d, to the settled repaint: %.1f ms\n", ResizedTo.width(),
                ResizedTo.height(), Median(resized));
    return 0;
}
