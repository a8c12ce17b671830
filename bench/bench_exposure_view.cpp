// The exposure view on a large real coast: SW Norway cut from GSHHG at high resolution (4-16 E,
// 58-66 N, some 46,000 segments, by gmt as the bench runs), shelter on, in a window of 1600 x 1000,
// with a made-up year of hourly buoy records (MadeUpYear.h) written in NDBC's layout.
//
// - opening the climate file: read, the coast prepared again and the exposure worked out, to the
//   exposure view on the screen, against the exposure of the same year alone in the same run;
// - switching views (Ctrl+E), event to settled repaint, median over many, goal <= 16 ms, with the
//   whole coast in view and zoomed in.
//
// `bench_exposure_view [--events N]`: N switches each way.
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
#include <sstream>
#include <string>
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
        // works it out.
        CoastOptions everyCore = options;
        everyCore.shelter.threads = ThreadsForWaitedWork();
        CoastRun run;
        std::ostringstream skipped;
        if (!OpenCoastRun(everyCore, run, error, skipped))
            return 1;
        auto start = Clock::now();
        const CoastExposure alone = ExposureOf(run, year, 0.5);
        const double floor = MillisecondsSince(start);

        start = Clock::now();
        form.Map->StartOpeningClimate(climatePath);
        if (!Settle(SettleLimitMs, [] { return Form1->Map->Climate() != nullptr; }) ||
            !Form1->Map->ExposureShown()) {
            std::fprintf(stderr, "bench_exposure_view: the climate did not open\n");
            return 1;
        }
        const double opening = MillisecondsSince(start);
        std::printf("opening the climate file:  %8.0f ms to the exposure view; the exposure "
                    "alone %8.0f ms: %.2f x\n",
                    opening, floor, opening / floor);
        if (alone.records != Form1->Map->Climate()->exposure.records)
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
