/*
 * Drives the Qt event loop for a bench and takes its time and memory figures. CountEvents installs
 * an application-wide filter whose tally Settle compares between turns of the loop, so it has to
 * run before the first Settle. WaitAsleep needs no tally: it sleeps until its condition holds.
 */
#include "BenchWindow.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>

namespace {

class EventCounter : public QObject
{
  public:
    int events = 0;

  protected:
    bool eventFilter(QObject *, QEvent *) override
    {
        ++events;
        // False lets the event go on to its receiver.
        return false;
    }
};

EventCounter *counter = nullptr;

constexpr int WakeMs = 100;

} // namespace

void CountEvents(QApplication &application)
{
    // Lives as long as the application: the filter goes with it.
    counter = new EventCounter;
    counter->setParent(&application);
    application.installEventFilter(counter);
}

bool Settle(int limitMs, const std::function<bool()> &done)
{
    QElapsedTimer waited;
    waited.start();
    // The tally starts at 0, so -1 forces at least one turn.
    for (int before = -1; before != counter->events || (done && !done());) {
        before = counter->events;
        QCoreApplication::processEvents();
        // Looked at between turns, so one long handler can overrun the limit.
        if (waited.elapsed() > limitMs)
            return false;
    }
    return true;
}

bool WaitAsleep(int limitMs, const std::function<bool()> &done)
{
    QElapsedTimer waited;
    waited.start();
    // Wakes the loop now and then, so the limit is seen though no event comes.
    QTimer waker;
    waker.start(WakeMs);
    while (!done()) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        if (waited.elapsed() > limitMs)
            return false;
    }
    return true;
}

double MillisecondsSince(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
        .count();
}

double OwnPeakKilobytes()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.starts_with("VmHWM:"))
            return std::atof(line.c_str() + 6);
    return 0;
}

int NumberAfter(int argc, char **argv, const char *option, int otherwise)
{
    // Stops one short of the end, so an option given last, without a number, yields otherwise.
    // Text that is no number becomes 0, then 1.
    for (int i = 1; i + 1 < argc; ++i)
        if (std::strcmp(argv[i], option) == 0)
            return std::max(1, std::atoi(argv[i + 1]));
    return otherwise;
}
