// The window on a real coast of about 10,000 segments (cut from GSHHG by gmt as the bench runs,
// the coast of central California), shelter on at the default fetch:
//
// - one direction event, from the key reaching the real direction slider to the settled repaint,
//   each to a direction the coast has not yet worked out the shelter for, and again on the way
//   back over directions it has; printed beside the built-in coast's direction event measured in
//   the same run, and against the goal of one frame at 60 Hz;
// - opening the coast, from the file to the first frame that shows it, in a process that does
//   only that, with its peak resident memory (VmHWM), beside a process that opens the window
//   alone.
//
// `bench_coast_window [--events N] [--rounds R]`: N built-in events, R openings of the coast, each
// swept from one end of the slider to the other and back. Run under callgrind
// (bench/callgrind-events) it counts only the measured events, one dump per kind of event.
#include "BenchWindow.h"
#include "FormWindow.h"
#include "GshhgCut.h"
#include "MapSide.h"
#include "Unit1.h"

#include <QApplication>
#include <QKeyEvent>
#include <QProcess>
#include <QTest>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

#include "CallgrindMarks.h"

namespace {

constexpr int DefaultBuiltInEvents = 400;
constexpr int DefaultRounds = 3;
constexpr int DefaultOpenings = 5;
constexpr int WarmUpEvents = 50;
constexpr double GoalMilliseconds = 16.0;
constexpr int SettleLimitMs = 20000;
const char *const Region = "-125/-120/34/40";

using Clock = std::chrono::steady_clock;

// One key's press and release on the slider's widget, and the window settling after it.
bool OneEvent(Qt::Key key)
{
    QWidget *slider = Form1->TrackBarWindDirection->Widget();
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
    QApplication::sendEvent(slider, &press);
    QApplication::sendEvent(slider, &release);
    return Settle(SettleLimitMs);
}

double Percentile(std::vector<double> values, double fraction)
{
    if (values.empty())
        return 0;
    const auto at = std::size_t(fraction * double(values.size() - 1));
    std::nth_element(values.begin(), values.begin() + std::ptrdiff_t(at), values.end());
    return values[at];
}

void Report(const char *name, const std::vector<double> &milliseconds)
{
    std::printf("%-22s %5zu events  median %8.3f ms  p10 %8.3f ms  p90 %8.3f ms\n", name,
                milliseconds.size(), Percentile(milliseconds, 0.5), Percentile(milliseconds, 0.1),
                Percentile(milliseconds, 0.9));
}

// Times keys of one kind until the slider reaches its end that way (a slider round the compass
// would go on round); the timings of the moves it made.
bool Sweep(Qt::Key key, const char *dumpName, std::vector<double> &milliseconds)
{
    int count = 0;
    const TTrackBar &slider = *Form1->TrackBarWindDirection;
    const int end = key == Qt::Key_Right ? slider.Max : slider.Min;
    CALLGRIND_START_INSTRUMENTATION;
    for (;;) {
        const int before = Form1->TrackBarWindDirection->Position;
        if (before == end)
            break;
        const auto start = Clock::now();
        if (!OneEvent(key))
            return false;
        const double took = MillisecondsSince(start);
        if (Form1->TrackBarWindDirection->Position == before)
            break;
        milliseconds.push_back(took);
        ++count;
    }
    const std::string name = std::string(dumpName) + " " + std::to_string(count);
    CALLGRIND_DUMP_STATS_AT(name.c_str());
    CALLGRIND_STOP_INSTRUMENTATION;
    return true;
}

const char *TextAfter(int argc, char **argv, const char *option)
{
    for (int i = 1; i + 1 < argc; ++i)
        if (std::strcmp(argv[i], option) == 0)
            return argv[i + 1];
    return nullptr;
}

bool HasOption(int argc, char **argv, const char *option)
{
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], option) == 0)
            return true;
    return false;
}

bool ShowSettled(TForm1 &form)
{
    Form1 = &form;
    form.Show();
    return QTest::qWaitForWindowExposed(form.Window()) && Settle(SettleLimitMs);
}

bool Open(const std::string &path)
{
    CoastOptions options;
    options.read.path = path;
    std::string error;
    if (!Form1->Map->OpenCoast(options, error)) {
        std::fprintf(stderr, "bench_coast_window: %s\n", error.c_str());
        return false;
    }
    return Settle(SettleLimitMs);
}

// The child process: the window, then the coast if a file is given; prints the time from the file
// to the settled frame and the peak resident memory.
int OpenOnly(QApplication &application, const char *path)
{
    CountEvents(application);
    TForm1 form;
    if (!ShowSettled(form))
        return 1;
    double took = 0;
    if (path) {
        const auto start = Clock::now();
        if (!Open(path))
            return 1;
        took = MillisecondsSince(start);
    }
    std::printf("%.3f %.0f\n", took, OwnPeakKilobytes());
    return 0;
}

struct Opening
{
    std::vector<double> milliseconds;
    std::vector<double> peakKilobytes;
};

// Child processes in turn, the window alone and the window opening the coast.
bool MeasureOpenings(const std::string &path, int openings, Opening &bare, Opening &coast)
{
    const QString program =
        QString::fromStdString(std::filesystem::read_symlink("/proc/self/exe").string());
    for (int i = 0; i < openings; ++i) {
        for (Opening *kind : {&bare, &coast}) {
            QStringList arguments{"--open-only"};
            if (kind == &coast)
                arguments << QString::fromStdString(path);
            QProcess child;
            child.start(program, arguments);
            if (!child.waitForFinished(120000) || child.exitCode() != 0) {
                std::fprintf(stderr, "bench_coast_window: the opening child failed: %s\n",
                             child.readAllStandardError().constData());
                return false;
            }
            double took = 0, peak = 0;
            if (std::sscanf(child.readAllStandardOutput().constData(), "%lf %lf", &took, &peak) !=
                2)
                return false;
            kind->milliseconds.push_back(took);
            kind->peakKilobytes.push_back(peak);
        }
    }
    return true;
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (HasOption(argc, argv, "--open-only")) {
        QApplication application(argc, argv);
        return OpenOnly(application, TextAfter(argc, argv, "--open-only"));
    }
    const int builtInEvents = NumberAfter(argc, argv, "--events", DefaultBuiltInEvents) / 2 * 2;
    const int rounds = NumberAfter(argc, argv, "--rounds", DefaultRounds);
    const int openings = NumberAfter(argc, argv, "--openings", DefaultOpenings);

    const CoastGeometry cut = CutGshhgCoast(Region, 'f');
    if (cut.chains.empty()) {
        std::puts("bench_coast_window: gmt with GSHHG full resolution is needed; skipped");
        return 0;
    }
    char folder[] = "/tmp/bench_coast_window.XXXXXX";
    if (!mkdtemp(folder)) {
        std::perror("bench_coast_window");
        return 1;
    }
    const std::string path = std::string(folder) + "/coast.geojson";
    if (!WriteGeoJsonLines(cut, path)) {
        std::fprintf(stderr, "bench_coast_window: cannot write %s\n", path.c_str());
        return 1;
    }
    std::printf("coast: %zu segments in %zu chains, shelter fetch 50 km\n", SegmentsIn(cut),
                cut.chains.size());

    int status = 0;
    {
        QApplication application(argc, argv);
        CountEvents(application);
        TForm1 form;
        if (!ShowSettled(form))
            return 1;

        // The built-in coast first: the window shows it until a coast is opened.
        std::vector<double> builtIn;
        for (int i = 0; i < WarmUpEvents + builtInEvents; ++i) {
            const auto start = Clock::now();
            if (i == WarmUpEvents)
                CALLGRIND_START_INSTRUMENTATION;
            if (!OneEvent(i % 2 == 0 ? Qt::Key_Right : Qt::Key_Left))
                return 1;
            if (i >= WarmUpEvents)
                builtIn.push_back(MillisecondsSince(start));
        }
        const std::string builtInName = "built-in " + std::to_string(builtInEvents);
        CALLGRIND_DUMP_STATS_AT(builtInName.c_str());
        CALLGRIND_STOP_INSTRUMENTATION;

        // Each opening starts with no shelter worked out: the sweep up meets only new
        // directions, the sweep down only directions already worked out.
        std::vector<double> inWindow, fresh, revisited;
        for (int round = 0; round < rounds; ++round) {
            const auto start = Clock::now();
            if (!Open(path))
                return 1;
            inWindow.push_back(MillisecondsSince(start));
            if (!OneEvent(Qt::Key_Home) || !Sweep(Qt::Key_Right, "new", fresh) ||
                !Sweep(Qt::Key_Left, "revisited", revisited))
                return 1;
        }

        Report("built-in direction", builtIn);
        Report("coast, new direction", fresh);
        Report("coast, revisited", revisited);
        std::vector<double> all = fresh;
        all.insert(all.end(), revisited.begin(), revisited.end());
        const double median = Percentile(all, 0.5);
        std::printf("coast direction event: median %.3f ms over both (goal <= %.0f ms: %s), "
                    "%.1fx the built-in coast's; new directions alone %.3f ms (%s)\n",
                    median, GoalMilliseconds, median <= GoalMilliseconds ? "met" : "OVER",
                    median / Percentile(builtIn, 0.5), Percentile(fresh, 0.5),
                    Percentile(fresh, 0.5) <= GoalMilliseconds ? "met" : "OVER");
        Report("open in this window", inWindow);
    }

    Opening bare, coast;
#ifdef SWELL_HAVE_CALLGRIND
    // Under callgrind only the events count; the openings' times would be valgrind's.
    if (RUNNING_ON_VALGRIND) {
        std::remove(path.c_str());
        rmdir(folder);
        return 0;
    }
#endif
    if (MeasureOpenings(path, openings, bare, coast)) {
        std::printf("opening the coast, file to first frame, own process: median %.1f ms "
                    "(p10 %.1f, p90 %.1f) over %d\n",
                    Percentile(coast.milliseconds, 0.5), Percentile(coast.milliseconds, 0.1),
                    Percentile(coast.milliseconds, 0.9), openings);
        const double withCoast = Percentile(coast.peakKilobytes, 0.5) / 1024;
        const double alone = Percentile(bare.peakKilobytes, 0.5) / 1024;
        std::printf("peak RSS (VmHWM): window with the coast %.1f MB, window alone %.1f MB "
                    "(%.2fx, +%.1f MB)\n",
                    withCoast, alone, withCoast / alone, withCoast - alone);
    } else {
        status = 1;
    }
    std::remove(path.c_str());
    rmdir(folder);
    return status;
}
