// Zoom and pan on a large real coast: SW Norway cut from GSHHG at high resolution (4-16 E,
// 58-66 N, some 46,000 segments, by gmt as the bench runs), shelter on, in a window of 1600 x 1000.
// Each figure is one event, from its delivery to the settled repaint, median over many:
//
// - a wheel notch in and then out again about a point, with the whole coast in view and zoomed
//   in to a few tens of metres a pixel;
// - a drag: one move of the pointer while it goes on (the drawing moved under it), and the
//   release that draws the chart again through the new view;
// - beside them, as a floor measured in the same run, the window's frame painted again as it
//   stands: the ratios against it change less with the machine's load than the times do;
// - a direction event to a direction not shown yet: a key press and release on the direction
//   slider, once the shelter for every slider direction has been worked out ahead.
//
// `bench_chart_zoom [--events N]`: N events of each kind.
#include "BenchWindow.h"
#include "ChartLayout.h"
#include "CoastChart.h"
#include "FormSurface.h"
#include "FormWindow.h"
#include "MapSide.h"
#include "NorwayWindow.h"
#include "Unit1.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTest>
#include <QThread>
#include <QWheelEvent>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

constexpr int DefaultEvents = 40;
constexpr double GoalMilliseconds = 16.0;
constexpr int SettleLimitMs = 60000;
constexpr int PreparationLimitMs = 600000;

using Clock = std::chrono::steady_clock;

FormSurface *Surface()
{
    return Form1->Surface();
}

bool Wheel(QPoint at, int notches, std::vector<double> *milliseconds)
{
    const auto start = Clock::now();
    QWheelEvent event(at, Surface()->mapToGlobal(QPointF(at)), QPoint(), QPoint(0, 120 * notches),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(Surface(), &event);
    if (!Settle(SettleLimitMs))
        return false;
    if (milliseconds)
        milliseconds->push_back(MillisecondsSince(start));
    return true;
}

// A drag of a few steps there and back: each move and each release timed.
bool DragThereAndBack(QPoint at, std::vector<double> &moves, std::vector<double> &releases)
{
    for (const int way : {1, -1}) {
        QTest::mousePress(Surface(), Qt::LeftButton, {}, at);
        if (!Settle(SettleLimitMs))
            return false;
        QPoint to = at;
        for (int step = 1; step <= 4; ++step) {
            to = at + way * QPoint(10 * step, 6 * step);
            const auto start = Clock::now();
            QTest::mouseMove(Surface(), to);
            if (!Settle(SettleLimitMs))
                return false;
            moves.push_back(MillisecondsSince(start));
        }
        const auto start = Clock::now();
        QTest::mouseRelease(Surface(), Qt::LeftButton, {}, to);
        if (!Settle(SettleLimitMs))
            return false;
        releases.push_back(MillisecondsSince(start));
    }
    return true;
}

// Key presses that each take the direction slider one step further the same way, onto
// directions not shown before.
bool TurnOntoNewDirections(Qt::Key key, int events, std::vector<double> &milliseconds)
{
    QWidget *slider = Form1->TrackBarWindDirection->Widget();
    // A slider round the compass would go on round onto directions shown before.
    const int end =
        key == Qt::Key_Left ? Form1->TrackBarWindDirection->Min : Form1->TrackBarWindDirection->Max;
    for (int i = 0; i < events; ++i) {
        const int before = Form1->TrackBarWindDirection->Position;
        if (before == end && key != Qt::Key_End)
            break;
        const auto start = Clock::now();
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
        QApplication::sendEvent(slider, &press);
        QApplication::sendEvent(slider, &release);
        if (!Settle(SettleLimitMs))
            return false;
        if (Form1->TrackBarWindDirection->Position == before)
            break; // the slider's end
        milliseconds.push_back(MillisecondsSince(start));
    }
    return true;
}

// From the slider's end, so that the zoomed-in turns meet none of the whole coast's directions.
bool MeasureDirections(const char *where, bool fromTheEnd, Qt::Key key, int events)
{
    const auto prepared = [] {
        if (Form1->Map->Worked().ShelterPreparedAhead())
            return true;
        QThread::msleep(20);
        return false;
    };
    if (!Settle(PreparationLimitMs, prepared)) {
        std::fprintf(stderr, "bench_chart_zoom: the shelter was not prepared in time\n");
        return false;
    }
    std::vector<double> turns;
    std::vector<double> jump;
    if (fromTheEnd && !TurnOntoNewDirections(Qt::Key_End, 1, jump))
        return false;
    if (!TurnOntoNewDirections(key, events, turns))
        return false;
    std::printf("%s, every slider direction's shelter prepared:\n", where);
    ReportMedian("  direction, not shown yet", turns, GoalMilliseconds);
    return true;
}

// The floor: the window's frame painted again as it stands, the least any event that changes it
// costs on this machine at this moment.
bool PaintAgain(std::vector<double> &milliseconds)
{
    const auto start = Clock::now();
    Surface()->repaint();
    if (!Settle(SettleLimitMs))
        return false;
    milliseconds.push_back(MillisecondsSince(start));
    return true;
}

bool Measure(const char *where, int events)
{
    const QPoint at(600, 450);
    std::vector<double> wheel, moves, releases, floor;
    // The floor taken between the events, so that both see the machine as it is then.
    for (int i = 0; i < events / 2; ++i)
        if (!Wheel(at, 1, &wheel) || !Wheel(at, -1, &wheel) || !PaintAgain(floor))
            return false;
    for (int i = 0; i < events / 2; ++i)
        if (!DragThereAndBack(at, moves, releases) || !PaintAgain(floor))
            return false;
    std::printf("%s: %.1f m a pixel, %zu of the coast's lines drawn\n", where,
                ShownChart->view.metresPerPixel, ShownChart->drawn.lines.size());
    ReportMedian("  wheel notch", wheel, GoalMilliseconds);
    ReportMedian("  drag, a move", moves, GoalMilliseconds);
    ReportMedian("  drag, the release", releases, GoalMilliseconds);
    const double least = Median(floor);
    std::printf("  the frame painted again (floor) %8.3f ms: a wheel notch %.1f x, a release %.1f "
                "x that\n",
                least, Median(wheel) / least, Median(releases) / least);
    return true;
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    const int events = NumberAfter(argc, argv, "--events", DefaultEvents);

    NorwayCoastFile coast("bench_chart_zoom");
    if (coast.Skipped())
        return 0;
    if (!coast.Written())
        return 1;
    std::printf("coast: %zu segments in %zu chains, shelter fetch 50 km, window 1600 x 1000\n",
                SegmentsIn(coast.Geometry()), coast.Geometry().chains.size());

    int status = 0;
    {
        QApplication application(argc, argv);
        CountEvents(application);
        TForm1 form;
        if (!ShowWindowWithCoast(form, coast.Path(), true, "bench_chart_zoom"))
            return 1;
        if (!Measure("whole coast", events) ||
            !MeasureDirections("whole coast", false, Qt::Key_Right, events / 2))
            status = 1;
        if (status == 0 && !ZoomInTo(30))
            status = 1;
        if (status == 0 && (!Measure("zoomed in", events) ||
                            !MeasureDirections("zoomed in", true, Qt::Key_Left, events / 2)))
            status = 1;
    }
    return status;
}
