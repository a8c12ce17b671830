// The exposure view on a large real coast: SW Norway cut from GSHHG at high resolution (4-16 E,
// 58-66 N, some 46,000 segments, by gmt as the bench runs), shelter on, in a window of 1600 x 1000,
// with a made-up year of hourly buoy records (MadeUpYear.h) written in NDBC's layout.
//
// - opening the climate file: read, and the exposure worked out on the coast the window has
//   prepared, to the exposure view on the screen, against the exposure of the same year alone on
//   a coast prepared apart, measured before and after it in the same run; the two exposures must
//   be the same, number for number;
// - switching views (Ctrl+E), event to settled repaint, median over many, goal <= 16 ms, with the
//   whole coast in view and zoomed in.
//
// `bench_exposure_view [--events N]`: N switches each way.
#include "BenchWindow.h"
#include "ChartLayout.h"
#include "CoastChart.h"
#include "CoastExposure.h"
#include "CoastInWindow.h"
#include "FormSurface.h"
#include "FormWindow.h"
#include "MadeUpYear.h"
#include "NorwayWindow.h"
#include "Unit1.h"

#include <QApplication>
#include <QTest>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

constexpr int DefaultEvents = 20;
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
            if (!Settle(SettleLimitMs) || ExposureViewShown() != exposure)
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

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    const int events = NumberAfter(argc, argv, "--events", DefaultEvents);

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
        std::string error;

        // The floor: the year's exposure alone on the coast as read, on every core as the window
        // works it out; once before the opening and once after, so a change in the machine's load
        // falls on both sides.
        CoastOptions everyCore = options;
        everyCore.shelter.threads = std::max(1, int(std::thread::hardware_concurrency()));
        const auto exposureAlone = [&](CoastExposure &exposure) {
            CoastRun run;
            std::ostringstream skipped;
            if (!OpenCoastRun(everyCore, run, error, skipped))
                return -1.0;
            const auto start = Clock::now();
            exposure = ExposureOf(run, year, DefaultExposureAbove);
            return MillisecondsSince(start);
        };
        CoastExposure alone;
        const double floorBefore = exposureAlone(alone);
        if (floorBefore < 0)
            return 1;

        const auto start = Clock::now();
        form.StartOpeningClimate(climatePath);
        if (!Settle(SettleLimitMs, [] { return WindowClimateShown() != nullptr; }) ||
            !ExposureViewShown()) {
            std::fprintf(stderr, "bench_exposure_view: the climate did not open\n");
            return 1;
        }
        const double opening = MillisecondsSince(start);
        CoastExposure again;
        const double floorAfter = exposureAlone(again);
        if (floorAfter < 0)
            return 1;
        const double floor = (floorBefore + floorAfter) / 2;
        std::printf("opening the climate file:  %8.0f ms to the exposure view; the exposure "
                    "alone %8.0f ms (%.0f before, %.0f after): %.2f x (goal <= 1.10 x)\n",
                    opening, floor, floorBefore, floorAfter, opening / floor);
        if (!SameExposure(WindowClimateShown()->exposure, alone) || !SameExposure(again, alone)) {
            std::fputs("bench_exposure_view: the window's exposure differs from the exposure "
                       "alone\n",
                       stderr);
            status = 1;
        }

        if (!Switches("whole coast", events))
            status = 1;
        if (status == 0 && !ZoomInTo(30))
            status = 1;
        if (status == 0 && !Switches("zoomed in", events))
            status = 1;
    }
    return status;
}
