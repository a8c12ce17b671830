#include "BackgroundTask.h"

#include <QCoreApplication>
#include <QMetaObject>

#include <algorithm>
#include <cmath>

struct BackgroundTask::Progress::State
{
    std::atomic<bool> cancelled{false};
    std::atomic<bool> finished{false};
    // Read and written on the work's thread alone.
    std::string lastWhat;
    int lastPercent = -2;
    // Touched on the interface thread alone.
    Reported reported;
    std::function<void()> whenFinished;
};

namespace {

// Calls what on the interface thread at the loop's next turn, while the task that made state
// still stands.
template <class Call>
void OnInterfaceThread(const std::weak_ptr<BackgroundTask::Progress::State> &state, Call call)
{
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [state, call = std::move(call)] {
            if (const auto alive = state.lock())
                call(*alive);
        },
        Qt::QueuedConnection);
}

} // namespace

BackgroundTask::Progress::Progress(std::shared_ptr<State> state) : state(std::move(state)) {}

bool BackgroundTask::Progress::Cancelled() const
{
    return state->cancelled.load();
}

void BackgroundTask::Progress::Report(const std::string &what, double fraction) const
{
    if (state->cancelled.load())
        return;
    const int percent = fraction < 0 ? -1 : int(std::floor(std::min(fraction, 1.0) * 100));
    if (what == state->lastWhat && percent == state->lastPercent)
        return;
    state->lastWhat = what;
    state->lastPercent = percent;
    OnInterfaceThread(state, [what, fraction](State &alive) {
        if (!alive.cancelled.load() && alive.reported)
            alive.reported(what, fraction);
    });
}

BackgroundTask::BackgroundTask(Work work, Reported reported, std::function<void()> finished)
    : state(std::make_shared<Progress::State>())
{
    state->reported = std::move(reported);
    state->whenFinished = std::move(finished);
    // The thread holds the state as long as it runs; the calls it hands over hold it only while
    // the task stands.
    thread = std::thread([state = state, work = std::move(work)] {
        try {
            work(Progress(state));
        } catch (...) {
            // The work tells its own failures; one that escapes it still ends the task, not the
            // program.
        }
        state->finished.store(true);
        OnInterfaceThread(state, [](Progress::State &alive) {
            if (alive.whenFinished)
                alive.whenFinished();
        });
    });
}

BackgroundTask::~BackgroundTask()
{
    Cancel();
    if (thread.joinable())
        thread.join();
}

void BackgroundTask::Cancel()
{
    state->cancelled.store(true);
}

bool BackgroundTask::Cancelled() const
{
    return state->cancelled.load();
}

bool BackgroundTask::Finished() const
{
    return state->finished.load();
}
