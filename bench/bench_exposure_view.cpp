// The exposure view on a large real coast: SW Norway cut from GSHHG at high resolution (4-16 E,
// 58-66 N, some 46,000 segments, by gmt as the bench runs), shelter on, in a window of 1600 x 1000,
// with a made-up year of hourly buoy records (MadeUpYear.h) written in NDBC's layout.
//
// - opening the climate file: read, and the exposure worked out on the coast the window has
//   prepared, to the exposure view on the screen, the window's loop asleep between events as the
//   program's is; against the exposure of the same year alone on a coast prepared apart, measured
//   just before and just after each opening, goal <= 1.1 x. Each round opens the coast in the
//   window afresh, so no round finds the shelter of the one before. The exposures must be the
//   same, number for number;
// - switching views (Ctrl+E), event to settled repaint, median over many, goal <= 16 ms, with the
//   whole coast in view and zoomed in.
//
// `bench_exposure_view [--events N] [--rounds R]`: N switches each way, R openings.
#include "BenchWindow.h"
#include "ChartLayout.h"
#include "CoastChart.h"
#include "CoastExposure.h"
#include "FormSurface.h"
#include "FormWindow.h"
#include "MadeUpYear.h"
#include "MapSide.h"
#include "NorwayWindow.h"
#include "ThreadPolicy.h"
#include "Unit1.h"

#include <QApplication>
#include <QTest>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr int DefaultEvents = 20;
constexpr int DefaultRounds = 3;
constexpr double GoalRatio = 1.1;
constexpr double GoalMilliseconds = 16.0;
constexpr int SettleLimitMs = 600000;

using Clock = std::chrono::steady_clock;

bool Switches(const char *where, int events)
{
    std::vector<double> toSwell, toExposure;
    for (int i = 0; i < events; ++i) {
        for (std::vector<double> *times : {&toSwell, &toExposure}) {
            const bool exposure = times == &toExposure;
            const auto start = Clock::now();
            QTest::keyClick(Form1->Surface(), Qt::Key_E, Qt::ControlModifier);
            if (!Settle(SettleLimitMs) || Form1->Map->ExposureShown() != exposure)
                return false;
            times->push_back(MillisecondsSince(start));
        }
    }
    std::printf("%s: %.1f m a pixel\n", where, ShownChart->view.metresPerPixel);
    ReportMedian("  to the swell view", toSwell, GoalMilliseconds);
    ReportMedian("  to the exposure view", toExposure, GoalMilliseconds);
    return true;
}

bool SameBits(double a, double b)
{
    return std::memcmp(&a, &b, sizeof a) == 0;
}

bool SameExposure(const CoastExposure &a, const CoastExposure &b)
{
    if (a.records != b.records || a.segments.size() != b.segments.size())
        return false;
    for (std::size_t i = 0; i < a.segments.size(); ++i) {
        const SegmentExposure &x = a.segments[i], &y = b.segments[i];
        if (!SameBits(x.shareAbove, y.shareAbove) || !SameBits(x.meanHeight, y.meanHeight) ||
            !SameBits(x.power, y.power) || x.bestDirection != y.bestDirection)
            return false;
    }
    return true;
}

// The year's exposure alone on the coast as read, on every core as the window works it out: its
// time in milliseconds, below 0 if the coast cannot be read.
double ExposureAlone(const CoastOptions &options, const WaveClimate &year, CoastExposure &exposure)
{
    CoastOptions everyCore = options;
    everyCore.shelter.threads = ThreadsForWaitedWork();
    CoastRun run;
    std::string error;
    std::ostringstream skipped;
    if (!OpenCoastRun(everyCore, run, error, skipped))
        return -1.0;
    const auto start = Clock::now();
    exposure = ExposureOf(run, year, DefaultExposureAbove);
    return MillisecondsSince(start);
}

// Rounds of the climate opened on a coast opened afresh in the window, each between two floors:
// the exposure alone just before and just after it, so a change in the machine's load falls on
// both sides.
bool Openings(TForm1 &form, const CoastOptions &options, const WaveClimate &year,
              const std::string &climatePath, int rounds)
{
    CoastExposure alone, again;
    double floorBefore = ExposureAlone(options, year, alone);
    if (floorBefore < 0)
        return false;
    std::vector<double> ratios;
    for (int round = 0; round < rounds; ++round) {
        std::string error;
        if (round > 0 && (!form.Map->OpenCoast(options, error) || !Settle(SettleLimitMs))) {
            std::fprintf(stderr, "bench_exposure_view: %s\n", error.c_str());
            return false;
        }
        const auto start = Clock::now();
        form.Map->StartOpeningClimate(climatePath);
        const bool shown =
            WaitAsleep(SettleLimitMs, [] { return Form1->Map->Climate() != nullptr; });
        const double worked = MillisecondsSince(start);
        if (!shown || !Settle(SettleLimitMs) || !Form1->Map->ExposureShown()) {
            std::fputs("bench_exposure_view: the climate did not open\n", stderr);
            return false;
        }
        const double opening = MillisecondsSince(start);
        const double floorAfter = ExposureAlone(options, year, again);
        if (floorAfter < 0)
            return false;
        if (!SameExposure(Form1->Map->Climate()->exposure, alone) || !SameExposure(again, alone)) {
            std::fputs("bench_exposure_view: the window's exposure differs from the exposure "
                       "alone\n",
                       stderr);
            return false;
        }
        const double floor = (floorBefore + floorAfter) / 2;
        ratios.push_back(opening / floor);
        std::printf("opening the climate file:  %6.0f ms to the exposure view (%.0f ms until it "
                    "is shown, %.0f ms to settle); the exposure alone %6.0f ms (%.0f before, "
                    "%.0f after): %.2f x\n",
                    opening, worked, opening - worked, floor, floorBefore, floorAfter,
                    ratios.back());
        floorBefore = floorAfter;
    }
    const double median = Median(ratios);
    std::printf("opening the climate file: median of %d rounds %.2f x the exposure alone (goal <= "
                "%.2f x: %s)\n",
                rounds, median, GoalRatio, median <= GoalRatio ? "met" : "not met");
    return true;
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    const int events = NumberAfter(argc, argv, "--events", DefaultEvents);
    const int rounds = NumberAfter(argc, argv, "--rounds", DefaultRounds);

    NorwayCoastFile coast("bench_exposure_view");
    if (coast.Skipped())
        return 0;
    const std::string climatePath = coast.Beside("buoy.txt");
    const WaveClimate year = MadeUpYear();
    if (!coast.Written() || !WriteBuoyRecord(year, climatePath)) {
        std::fputs("bench_exposure_view: cannot write the coast or the climate\n", stderr);
        return 1;
    }
    std::printf("coast: %zu segments in %zu chains, shelter fetch 50 km, window 1600 x 1000; "
                "%zu hourly records\n",
                SegmentsIn(coast.Geometry()), coast.Geometry().chains.size(), year.records.size());

    int status = 0;
    {
        QApplication application(argc, argv);
        CountEvents(application);
        TForm1 form;
        if (!ShowWindowWithCoast(form, coast.Path(), false, "bench_exposure_view"))
            return 1;
        CoastOptions options;
        options.read.path = coast.Path();
        if (!Openings(form, options, year, climatePath, rounds))
            status = 1;
        if (!Switches("whole coast", events))
            status = 1;
        if (status == 0 && !ZoomInTo(30))
            status = 1;
        if (status == 0 && !Switches("zoomed in", events))
            status = 1;
    }
    return status;
}
