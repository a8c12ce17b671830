#include "ParallelBlocks.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

void ParallelBlocks(std::size_t count, int threads, std::size_t block,
                    const std::function<void(std::size_t begin, std::size_t end)> &work,
                    const std::function<void(std::size_t done)> &progress)
{
    if (count == 0)
        return;
    block = std::max<std::size_t>(block, 1);
    const std::size_t blocks = count / block + (count % block != 0);
    const std::size_t helpers =
        std::min(static_cast<std::size_t>(std::max(threads, 1) - 1), blocks - 1);

    std::atomic<std::size_t> next{0};
    std::atomic<std::size_t> finished{0};
    std::atomic<bool> failed{false};
    std::mutex errorLock;
    std::exception_ptr error;
    const auto takeBlocks = [&](bool onCaller) {
        try {
            while (!failed.load(std::memory_order_relaxed)) {
                const std::size_t b = next.fetch_add(1, std::memory_order_relaxed);
                if (b >= blocks)
                    return;
                const std::size_t begin = b * block;
                const std::size_t end = std::min(count, begin + block);
                work(begin, end);
                const std::size_t done = finished.fetch_add(end - begin) + (end - begin);
                if (onCaller && progress)
                    progress(done);
            }
        } catch (...) {
            const std::lock_guard lock(errorLock);
            if (!error)
                error = std::current_exception();
            failed = true;
        }
    };

    {
        std::vector<std::jthread> pool;
        pool.reserve(helpers);
        for (std::size_t i = 0; i < helpers; ++i) {
            try {
                pool.emplace_back(takeBlocks, false);
            } catch (const std::system_error &) {
                break; // no more threads to be had: the ones running share the work
            }
        }
        takeBlocks(true);
    } // the helpers are joined here
    if (error)
        std::rethrow_exception(error);
}
