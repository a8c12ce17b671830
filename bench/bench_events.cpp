// What one slider event costs the window, from the key reaching the slider to the repaint it
// causes: the handler's model update, the arrow, the shore heights, the 31 coloured strokes of
// the water's edge, the edit-box texts and the paint of all of it. Keys alternate Right and
// Left, so every event moves the slider. Prints the median time per event; run under callgrind
// (bench/callgrind-events) it counts only the measured events, one dump per slider.
#include "FormWindow.h"
#include "Unit1.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QTest>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#ifdef SWELL_HAVE_CALLGRIND
#include <valgrind/callgrind.h>
#else
#define CALLGRIND_START_INSTRUMENTATION
#define CALLGRIND_STOP_INSTRUMENTATION
#define CALLGRIND_DUMP_STATS_AT(name) ((void)(name))
#endif

namespace {

constexpr int DefaultEvents = 2000;
constexpr int WarmUpEvents = 50;
constexpr double GoalMicroseconds = 167;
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

struct Run
{
    std::vector<double> microseconds;
    int handlerRuns = 0;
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

bool Measure(TTrackBar *trackBar, const char *name, int events, const Counter &counter, Run &run)
{
    int handlerRuns = 0;
    const TNotifyEvent handler = trackBar->OnChange;
    trackBar->OnChange = [&handlerRuns, handler](TObject *sender) {
        ++handlerRuns;
        handler(sender);
    };
    QWidget *slider = trackBar->Widget();
    for (int i = 0; i < WarmUpEvents; ++i)
        if (!OneEvent(slider, KeyOf(i), counter))
            return false;

    handlerRuns = 0;
    const int paintsBefore = counter.paints;
    run.microseconds.reserve(std::size_t(events));
    CALLGRIND_START_INSTRUMENTATION;
    for (int i = 0; i < events; ++i) {
        const auto start = std::chrono::steady_clock::now();
        if (!OneEvent(slider, KeyOf(i), counter))
            return false;
        const auto end = std::chrono::steady_clock::now();
        run.microseconds.push_back(std::chrono::duration<double, std::micro>(end - start).count());
    }
    CALLGRIND_DUMP_STATS_AT(name);
    CALLGRIND_STOP_INSTRUMENTATION;
    run.handlerRuns = handlerRuns;
    run.paints = counter.paints - paintsBefore;
    trackBar->OnChange = handler;
    return true;
}

double Percentile(std::vector<double> values, double fraction)
{
    const auto at = std::size_t(fraction * double(values.size() - 1));
    std::nth_element(values.begin(), values.begin() + std::ptrdiff_t(at), values.end());
    return values[at];
}

void Report(const char *name, int events, const Run &run)
{
    const double median = Percentile(run.microseconds, 0.5);
    std::printf("%-9s %6d events  median %7.1f us  p10 %7.1f us  p90 %7.1f us  "
                "handler runs/event %.2f  widget paints/event %.2f  %s (goal <= %.0f us)\n",
                name, events, median, Percentile(run.microseconds, 0.1),
                Percentile(run.microseconds, 0.9), double(run.handlerRuns) / events,
                double(run.paints) / events, median <= GoalMicroseconds ? "ok" : "OVER",
                GoalMicroseconds);
}

int EventsFromArguments(int argc, char **argv)
{
    for (int i = 1; i + 1 < argc; ++i)
        if (std::strcmp(argv[i], "--events") == 0)
            return std::max(1, std::atoi(argv[i + 1]));
    return DefaultEvents;
}

} // namespace

int main(int argc, char *argv[])
{
    // The window needs no screen: the offscreen platform paints into memory as a screen would.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    const int events = EventsFromArguments(argc, argv);
    QApplication application(argc, argv);

    TForm1 form;
    Form1 = &form;
    form.Show();
    if (!QTest::qWaitForWindowExposed(form.Window())) {
        std::fprintf(stderr, "bench_events: the window was not exposed\n");
        return 1;
    }
    Counter counter;
    application.installEventFilter(&counter);

    struct Slider
    {
        const char *name;
        TTrackBar *trackBar;
    };
    for (const Slider slider : {Slider{"direction", form.TrackBarWindDirection},
                                Slider{"height", form.TrackBarWaveHeight}}) {
        Run run;
        if (!Measure(slider.trackBar, slider.name, events, counter, run)) {
            std::fprintf(stderr, "bench_events: %s: the window did not settle within %d ms\n",
                         slider.name, SettleLimitMs);
            return 1;
        }
        Report(slider.name, events, run);
    }
    return 0;
}
