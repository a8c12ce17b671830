// The time slider on a large real coast: SW Norway cut from GSHHG at high resolution (4-16 E,
// 58-66 N, some 46,000 segments, by gmt as the bench runs), shelter on, in a window of
// 1600 x 1000, with a year of hourly buoy records over it. The records are made up in the layout
// of an NDBC historical file and the buoy's own resolution (whole degrees, centimetres, whole
// seconds) from a fixed seed, as bench_coast_exposure makes its year.
//
// Once the climate is open and the shelter for its directions is worked out ahead, each figure is
// one step of the time slider (a Right key press and release on it), from its delivery to the
// settled repaint, median over many; the goal is one frame, 16 ms.
//
// `bench_time_slider [--events N]`: N steps.
#include "BenchWindow.h"
#include "FormWindow.h"
#include "MadeUpYear.h"
#include "MapSide.h"
#include "NorwayWindow.h"
#include "Unit1.h"

#include <QApplication>
#include <QTest>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

namespace {

constexpr int DefaultEvents = 60;
constexpr double GoalMilliseconds = 16.0;
constexpr int SettleLimitMs = 600000;

using Clock = std::chrono::steady_clock;

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    const int events = NumberAfter(argc, argv, "--events", DefaultEvents);

    NorwayCoastFile coast("bench_time_slider");
    if (coast.Skipped())
        return 0;
    const std::string climate = coast.Beside("year.txt");
    if (!coast.Written() || !WriteBuoyRecord(MadeUpYear(), climate)) {
        std::fputs("bench_time_slider: cannot write the coast or the climate\n", stderr);
        return 1;
    }
    std::printf("coast: %zu segments in %zu chains, shelter fetch 50 km, window 1600 x 1000; "
                "a year of hourly records\n",
                SegmentsIn(coast.Geometry()), coast.Geometry().chains.size());

    int status = 0;
    {
        QApplication application(argc, argv);
        CountEvents(application);
        TForm1 form;
        if (!ShowWindowWithCoast(form, coast.Path(), true, "bench_time_slider"))
            return 1;
        std::string error;
        auto start = Clock::now();
        if (!form.Map->OpenClimate(climate, DefaultExposureAbove, error)) {
            std::fprintf(stderr, "bench_time_slider: %s\n", error.c_str());
            return 1;
        }
        std::printf("opening the year's climate (its exposure):   %9.0f ms\n",
                    MillisecondsSince(start));
        start = Clock::now();
        if (!Settle(SettleLimitMs, [] { return Form1->Map->Worked().ShelterPreparedAhead(); }))
            return 1;
        std::printf("shelter of its directions worked out ahead:  %9.0f ms\n",
                    MillisecondsSince(start));

        QWidget *slider = form.Map->Time().TrackBarTime->Widget();
        slider->setFocus(Qt::OtherFocusReason);
        // The first step leaves the exposure view for the swell view: drawn whole, not counted.
        QTest::keyClick(slider, Qt::Key_Right);
        if (!Settle(SettleLimitMs))
            return 1;
        std::vector<double> steps;
        for (int i = 0; i < events && status == 0; ++i) {
            start = Clock::now();
            QTest::keyClick(slider, Qt::Key_Right);
            if (!Settle(SettleLimitMs))
                status = 1;
            steps.push_back(MillisecondsSince(start));
        }
        ReportMedian("time slider step, settled", steps, GoalMilliseconds);
    }
    return status;
}
