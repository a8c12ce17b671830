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
#include "CoastInWindow.h"
#include "FormWindow.h"
#include "GshhgCut.h"
#include "Unit1.h"

#include <QApplication>
#include <QTest>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <random>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

constexpr int DefaultEvents = 60;
constexpr double GoalMilliseconds = 16.0;
constexpr int SettleLimitMs = 600000;
const char *const Region = "4/16/58/66";

using Clock = std::chrono::steady_clock;

double Median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::nth_element(values.begin(), values.begin() + std::ptrdiff_t(values.size() / 2),
                     values.end());
    return values[values.size() / 2];
}

// A year of hourly records from 2025-01-01 00:50 UTC, as an NDBC historical file writes them.
bool WriteMadeUpYear(const std::string &path)
{
    std::ofstream file(path);
    file << "#YY  MM DD hh mm WDIR WSPD GST  WVHT   DPD   APD MWD   PRES  ATMP  WTMP  DEWP  VIS  "
            "TIDE\n"
            "#yr  mo dy hr mn degT m/s  m/s     m   sec   sec degT   hPa  degC  degC  degC  mi    "
            "ft\n";
    std::mt19937 random(20261216);
    std::normal_distribution<double> swing(0, 25);
    std::uniform_real_distribution<double> unit(0, 1);
    static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    double height = 2;
    int hour = 0;
    for (int month = 1; month <= 12; ++month)
        for (int day = 1; day <= days[month - 1]; ++day)
            for (int h = 0; h < 24; ++h, ++hour) {
                const double season = std::cos(2 * M_PI * hour / 8760);
                const int direction =
                    int(std::fmod(std::round(250 + 30 * season + swing(random)) + 360, 360));
                height = std::clamp(height + (unit(random) - 0.5) * 0.3 + 0.002 * season, 0.2, 9.0);
                const int period = int(std::round(6 + height * 1.5 + unit(random) * 3));
                char line[160];
                std::snprintf(line, sizeof line,
                              "2025 %02d %02d %02d 50 999 99.0 99.0 %5.2f %5.2f 99.00 %3d 9999.0 "
                              "999.0 999.0 999.0 99.0 99.00\n",
                              month, day, h, height, double(period), direction);
                file << line;
            }
    return bool(file);
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    const int events = NumberAfter(argc, argv, "--events", DefaultEvents);

    const CoastGeometry cut = CutGshhgCoast(Region, 'h');
    if (cut.chains.empty()) {
        std::puts("bench_time_slider: gmt with GSHHG high resolution is needed; skipped");
        return 0;
    }
    char folder[] = "/tmp/bench_time_slider.XXXXXX";
    if (!mkdtemp(folder)) {
        std::perror("bench_time_slider");
        return 1;
    }
    const std::string coast = std::string(folder) + "/coast.geojson";
    const std::string climate = std::string(folder) + "/year.txt";
    if (!WriteGeoJsonLines(cut, coast) || !WriteMadeUpYear(climate)) {
        std::fprintf(stderr, "bench_time_slider: cannot write to %s\n", folder);
        return 1;
    }
    std::printf("coast: %zu segments in %zu chains, shelter fetch 50 km, window 1600 x 1000; "
                "a year of hourly records\n",
                SegmentsIn(cut), cut.chains.size());

    int status = 0;
    {
        QApplication application(argc, argv);
        CountEvents(application);
        TForm1 form;
        Form1 = &form;
        form.Show();
        form.Window()->resize(1600, 1000);
        if (!QTest::qWaitForWindowExposed(form.Window()) || !Settle(SettleLimitMs))
            return 1;
        CoastOptions options;
        options.read.path = coast;
        std::string error;
        if (!form.OpenCoast(options, error) || !Settle(SettleLimitMs)) {
            std::fprintf(stderr, "bench_time_slider: %s\n", error.c_str());
            return 1;
        }
        auto start = Clock::now();
        if (!form.OpenClimate(climate, DefaultExposureAbove, error)) {
            std::fprintf(stderr, "bench_time_slider: %s\n", error.c_str());
            return 1;
        }
        std::printf("opening the year's climate (its exposure):   %9.0f ms\n",
                    MillisecondsSince(start));
        start = Clock::now();
        if (!Settle(SettleLimitMs, [] { return ShelterPreparedAhead(); }))
            return 1;
        std::printf("shelter of its directions worked out ahead:  %9.0f ms\n",
                    MillisecondsSince(start));

        QWidget *slider = form.TrackBarTime->Widget();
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
        const double median = Median(steps);
        std::printf("time slider step, to the settled repaint: %zu events  median %8.3f ms  (goal "
                    "<= %.0f ms: %s)\n",
                    steps.size(), median, GoalMilliseconds,
                    median <= GoalMilliseconds ? "met" : "OVER");
    }
    std::remove(coast.c_str());
    std::remove(climate.c_str());
    rmdir(folder);
    return status;
}
