#pragma once
#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <thread>

// Work run on a thread of its own while the event loop goes on, such as reading a large file.
// What it reports, and its end, are handed to the interface thread and called there at the loop's
// next turns, so the handlers may touch the window. Once the task is gone, nothing more is called.
class BackgroundTask
{
  public:
    // Handed to the work, on its thread.
    class Progress
    {
      public:
        // True once Cancel has been asked for: the work should stop at its next chance.
        bool Cancelled() const;
        // Where the work has come to: what it is doing and the share of it done (0 to 1; below
        // 0 when it cannot tell). A report in the same whole percent as the last is left out.
        void Report(const std::string &what, double fraction) const;

        struct State; // shared by the task, its thread and the calls handed over

      private:
        friend class BackgroundTask;
        explicit Progress(std::shared_ptr<State> state);
        std::shared_ptr<State> state;
    };

    using Work = std::function<void(const Progress &)>;
    using Reported = std::function<void(const std::string &what, double fraction)>;

    // Starts the work at once. reported is called for its reports; finished once it has returned
    // (cancelled or not: Cancelled tells which).
    BackgroundTask(Work work, Reported reported, std::function<void()> finished);
    // Asks the work to stop and waits for it: a task is ended before whatever it works on.
    ~BackgroundTask();
    BackgroundTask(const BackgroundTask &) = delete;
    BackgroundTask &operator=(const BackgroundTask &) = delete;

    // Asks the work to stop; it goes on until it looks. No more reports are called; finished is.
    void Cancel();
    bool Cancelled() const;
    bool Finished() const;

  private:
    std::shared_ptr<Progress::State> state;
    std::thread thread;
};
