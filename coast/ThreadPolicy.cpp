#include "ThreadPolicy.h"

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <thread>

namespace {

// How far below its starter a thread working ahead goes: a window at nice 0 puts it at 10, well
// below itself and still above idle work.
constexpr int WorkAheadNiceStep = 10;
constexpr int LowestNice = 19;

int Cores()
{
    // 0 when the system cannot tell.
    return std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
}

} // namespace

int ThreadsForWaitedWork()
{
    return Cores();
}

int ThreadsForWorkAhead()
{
    return std::max(1, Cores() - 1);
}

void LowerThreadPriority()
{
    // On Linux a nice value is a thread's own, which it starts with from the thread that started
    // it; the thread id names it alone. getpriority's -1 may be a nice value: errno tells.
    const auto self = static_cast<id_t>(gettid());
    errno = 0;
    const int nice = getpriority(PRIO_PROCESS, self);
    if (errno != 0)
        return;
    setpriority(PRIO_PROCESS, self, std::min(LowestNice, nice + WorkAheadNiceStep));
}
