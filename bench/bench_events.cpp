// What one slider event costs the window, from the key reaching the slider to the repaint it
// causes: the handler's model update, the arrow, the shore heights, the 31 coloured strokes of
// the water's edge, the edit-box texts and the paint of all of it. Keys alternate Right and
// Left, so every event moves the slider.
//
// An absolute time holds only on the machine it came from, so the same run drives the bare Qt
// window of bench/bare-window with the same keys on its direction slider: the slider moves and
// the edit box below it gets the number, and nothing else happens. The sliders take turns in
// rounds, so a busy spell of a shared machine falls on all of them. Prints each one's median
// time per event and ours / bare; run under callgrind (bench/callgrind-events) it counts only the
// measured events, one dump per slider and round, named after the slider.
#include "BareWindow.h"
#include "FormWindow.h"
#include "Unit1.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QSlider>
#include <QTest>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <vector>

#include "CallgrindMarks.h"

namespace {

constexpr int DefaultEvents = 2000;
constexpr int DefaultRounds = 10;
constexpr int WarmUpEvents = 50;
// A direction event may cost this many times the bare window's slider event.
constexpr double GoalRatio = 1.5;
constexpr int SettleLimitMs = 2000;

// Counts every event the application delivers, and the paints among them.
class Counter : public QObject
{
  public:
    int events = 0;
    int paints = 0;

  protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        ++events;
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

// One slider being measured, and what it has cost so far.
struct Slider
{
    const char *name;
    QWidget *widget;
    int *changes; // how often its handler ran, or its value changed
    std::vector<double> microseconds;
    int measuredChanges = 0;
    int paints = 0;
};

// One event: the key's press and release sent to the slider's widget, then the events that
// follow, the repaints among them, until a turn of the loop delivers nothing more.
bool OneEvent(QWidget *slider, Qt::Key key, const Counter &counter)
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
    QApplication::sendEvent(slider, &press);
    QApplication::sendEvent(slider, &release);
    QElapsedTimer waited;
    waited.start();
    for (int before = -1; before != counter.events;) {
        before = counter.events;
        QCoreApplication::processEvents();
        if (waited.elapsed() > SettleLimitMs)
            return false;
    }
    return true;
}

Qt::Key KeyOf(int event)
{
    return event % 2 == 0 ? Qt::Key_Right : Qt::Key_Left;
}

bool WarmUp(Slider &slider, const Counter &counter)
{
    for (int i = 0; i < WarmUpEvents; ++i)
        if (!OneEvent(slider.widget, KeyOf(i), counter))
            return false;
    return true;
}

// An even number of events, so the slider ends the round where it started.
bool MeasureRound(Slider &slider, int events, const Counter &counter)
{
    const int changesBefore = *slider.changes;
    const int paintsBefore = counter.paints;
    CALLGRIND_START_INSTRUMENTATION;
    for (int i = 0; i < events; ++i) {
        const auto start = std::chrono::steady_clock::now();
        if (!OneEvent(slider.widget, KeyOf(i), counter))
            return false;
        const auto end = std::chrono::steady_clock::now();
        slider.microseconds.push_back(
            std::chrono::duration<double, std::micro>(end - start).count());
    }
    CALLGRIND_DUMP_STATS_AT(slider.name);
    CALLGRIND_STOP_INSTRUMENTATION;
    slider.measuredChanges += *slider.changes - changesBefore;
    slider.paints += counter.paints - paintsBefore;
    return true;
}

double Percentile(std::vector<double> values, double fraction)
{
    const auto at = std::size_t(fraction * double(values.size() - 1));
    std::nth_element(values.begin(), values.begin() + std::ptrdiff_t(at), values.end());
    return values[at];
}

void Report(const Slider &slider)
{
    const auto events = double(slider.microseconds.size());
    std::printf("%-9s %6zu events  median %7.1f us  p10 %7.1f us  p90 %7.1f us  "
                "changes/event %.2f  widget paints/event %.2f\n",
                slider.name, slider.microseconds.size(), Percentile(slider.microseconds, 0.5),
                Percentile(slider.microseconds, 0.1), Percentile(slider.microseconds, 0.9),
                slider.measuredChanges / events, slider.paints / events);
}

int NumberAfter(int argc, char **argv, const char *option, int otherwise)
{
    for (int i = 1; i + 1 < argc; ++i)
        if (std::strcmp(argv[i], option) == 0)
            return std::max(1, std::atoi(argv[i + 1]));
    return otherwise;
}

// Counts the handler runs of one of the window's sliders while the bench lives.
class HandlerCount
{
  public:
    explicit HandlerCount(TTrackBar *trackBar) : trackBar(trackBar), handler(trackBar->OnChange)
    {
        trackBar->OnChange = [this](TObject *sender) {
            ++runs;
            handler(sender);
        };
    }
    ~HandlerCount() { trackBar->OnChange = handler; }
    HandlerCount(const HandlerCount &) = delete;
    HandlerCount &operator=(const HandlerCount &) = delete;

    int runs = 0;

  private:
    TTrackBar *trackBar;
    TNotifyEvent handler;
};

} // namespace

int main(int argc, char *argv[])
{
    // The windows need no screen: the offscreen platform paints into memory as a screen would.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    const int rounds = NumberAfter(argc, argv, "--rounds", DefaultRounds);
    // Whole rounds of an even number of events each.
    const int perRound =
        std::max(2, NumberAfter(argc, argv, "--events", DefaultEvents) / rounds / 2 * 2);
    QApplication application(argc, argv);

    TForm1 form;
    Form1 = &form;
    form.Show();
    const BareWindow bare = MakeBareWindow();
    bare.window->show();
    if (!QTest::qWaitForWindowExposed(form.Window()) ||
        !QTest::qWaitForWindowExposed(bare.window.get())) {
        std::fprintf(stderr, "bench_events: a window was not exposed\n");
        return 1;
    }
    Counter counter;
    application.installEventFilter(&counter);

    HandlerCount directionRuns(form.TrackBarWindDirection);
    HandlerCount heightRuns(form.TrackBarWaveHeight);
    int bareChanges = 0;
    QObject::connect(bare.directionSlider, &QSlider::valueChanged,
                     [&bareChanges] { ++bareChanges; });

    std::vector<Slider> sliders = {
        {"direction", form.TrackBarWindDirection->Widget(), &directionRuns.runs, {}, 0, 0},
        {"height", form.TrackBarWaveHeight->Widget(), &heightRuns.runs, {}, 0, 0},
        {"bare", bare.directionSlider, &bareChanges, {}, 0, 0},
    };
    for (Slider &slider : sliders) {
        slider.microseconds.reserve(std::size_t(perRound * rounds));
        if (!WarmUp(slider, counter)) {
            std::fprintf(stderr, "bench_events: %s: the window did not settle within %d ms\n",
                         slider.name, SettleLimitMs);
            return 1;
        }
    }
    for (int round = 0; round < rounds; ++round)
        for (Slider &slider : sliders)
            if (!MeasureRound(slider, perRound, counter)) {
                std::fprintf(stderr, "bench_events: %s: the window did not settle within %d ms\n",
                             slider.name, SettleLimitMs);
                return 1;
            }

    for (const Slider &slider : sliders)
        Report(slider);
    const double bareMedian = Percentile(sliders[2].microseconds, 0.5);
    const double direction = Percentile(sliders[0].microseconds, 0.5) / bareMedian;
    const double height = Percentile(sliders[1].microseconds, 0.5) / bareMedian;
    std::printf("ours / bare, median time: direction %.2f (goal <= %.1f: %s)  height %.2f\n",
                direction, GoalRatio, direction <= GoalRatio ? "met" : "OVER", height);
    return 0;
}
