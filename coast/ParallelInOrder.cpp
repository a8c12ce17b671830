#include "ParallelInOrder.h"

#include <algorithm>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <optional>
#include <system_error>
#include <thread>
#include <vector>

namespace {

// The indices handed out and taken, and the texts made in between, under one lock.
class Pipeline
{
  public:
    Pipeline(std::size_t count, std::size_t ahead) : count(count), made(ahead) {}

    // The next index to make, once one is free to make; none when there is no more to do.
    std::optional<std::size_t> Claim()
    {
        std::unique_lock lock(mutex);
        changed.wait(lock, [this] { return failed || !CanClaim() || nextToClaim < Window(); });
        return TakeClaim();
    }

    void Finish(std::size_t index, std::string &&text)
    {
        {
            const std::lock_guard lock(mutex);
            made[index % made.size()] = std::move(text);
        }
        changed.notify_all();
    }

    void Fail(std::exception_ptr exception)
    {
        {
            const std::lock_guard lock(mutex);
            if (!error)
                error = exception;
            failed = true;
        }
        changed.notify_all();
    }

    // On the calling thread: takes every text made in order, and makes one itself whenever the
    // next to take is not made yet and there is one to claim.
    void Drive(const std::function<void(std::size_t, std::string &)> &make,
               const std::function<void(std::size_t, const std::string &)> &take)
    {
        while (true) {
            std::optional<std::string> text;
            std::optional<std::size_t> claimed;
            std::size_t index = 0;
            {
                std::unique_lock lock(mutex);
                changed.wait(lock, [this] {
                    return failed || nextToTake == count || Ready() || nextToClaim < Window();
                });
                if (failed || nextToTake == count)
                    return;
                if (Ready()) {
                    index = nextToTake++;
                    text = std::move(*made[index % made.size()]);
                    made[index % made.size()].reset();
                } else {
                    claimed = TakeClaim();
                }
            }
            if (text) {
                changed.notify_all(); // a place is free to make one more
                take(index, *text);
            } else if (claimed) {
                std::string fresh;
                make(*claimed, fresh);
                Finish(*claimed, std::move(fresh));
            }
        }
    }

    std::exception_ptr Error() const { return error; }

  private:
    bool CanClaim() const { return nextToClaim < count; }
    std::size_t Window() const { return std::min(count, nextToTake + made.size()); }
    bool Ready() const { return nextToTake < count && made[nextToTake % made.size()].has_value(); }
    std::optional<std::size_t> TakeClaim()
    {
        if (failed || nextToClaim >= Window())
            return std::nullopt;
        return nextToClaim++;
    }

    const std::size_t count;
    std::mutex mutex;
    std::condition_variable changed;
    std::size_t nextToClaim = 0;
    std::size_t nextToTake = 0;
    std::vector<std::optional<std::string>> made; // a ring: index i in place i % size
    bool failed = false;
    std::exception_ptr error;
};

} // namespace

void ParallelInOrder(std::size_t count, int threads, std::size_t ahead,
                     const std::function<void(std::size_t index, std::string &text)> &make,
                     const std::function<void(std::size_t index, const std::string &text)> &take)
{
    if (count == 0)
        return;
    const std::size_t helpers =
        std::min(static_cast<std::size_t>(std::max(threads, 1) - 1), count - 1);
    Pipeline pipeline(count, std::max(ahead, helpers + 1));
    const auto help = [&] {
        try {
            while (const std::optional<std::size_t> index = pipeline.Claim()) {
                std::string text;
                make(*index, text);
                pipeline.Finish(*index, std::move(text));
            }
        } catch (...) {
            pipeline.Fail(std::current_exception());
        }
    };
    {
        std::vector<std::jthread> pool;
        pool.reserve(helpers);
        for (std::size_t i = 0; i < helpers; ++i) {
            try {
                pool.emplace_back(help);
            } catch (const std::system_error &) {
                break; // no more threads to be had: the ones running share the work
            }
        }
        try {
            pipeline.Drive(make, take);
        } catch (...) {
            pipeline.Fail(std::current_exception());
        }
    } // the helpers are joined here
    if (pipeline.Error())
        std::rethrow_exception(pipeline.Error());
}
