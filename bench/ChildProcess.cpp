/*
 * Times a child program and picks the middle one of several runs. RunProgram takes the figures in
 * two steps: wall clock and queue time once the child has ended, then CPU time and peak memory as
 * wait4 reaps it. MedianRun returns one whole run, so its figures belong together.
 */
#include "ChildProcess.h"

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>

namespace {

// The second field of the main thread's schedstat: nanoseconds spent waiting on a run queue.
double QueuedSeconds(pid_t pid)
{
    std::ifstream in("/proc/" + std::to_string(pid) + "/schedstat");
    unsigned long long running = 0, queued = 0;
    // A file that cannot be opened fails the same test and gives 0.
    return in >> running >> queued ? double(queued) / 1e9 : 0.0;
}

} // namespace

ChildRun RunProgram(const std::vector<std::string> &argv, const std::string &outputPath)
{
    std::fflush(stdout); // or the child would print the parent's buffer again
    const auto start = std::chrono::steady_clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        if (!std::freopen(outputPath.c_str(), "w", stdout) ||
            !std::freopen("/dev/null", "w", stderr))
            _exit(127);
        std::vector<char *> arguments;
        for (const std::string &argument : argv)
            arguments.push_back(const_cast<char *>(argument.c_str()));
        arguments.push_back(nullptr);
        execv(arguments[0], arguments.data());
        // Reached only when execv fails; _exit leaves the exit handlers inherited from the parent
        // unrun.
        _exit(127);
    }
    ChildRun run;
    // Ended but not yet reaped, its figures can still be read.
    siginfo_t ended{};
    waitid(P_PID, static_cast<id_t>(pid), &ended, WEXITED | WNOWAIT);
    run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    run.queuedSeconds = QueuedSeconds(pid);
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    run.cpuSeconds = double(usage.ru_utime.tv_sec) + double(usage.ru_utime.tv_usec) / 1e6 +
                     double(usage.ru_stime.tv_sec) + double(usage.ru_stime.tv_usec) / 1e6;
    run.peakKilobytes = usage.ru_maxrss;
    // A signal's kill gives -1; a program that could not be started gives the 127 above.
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

ChildRun MedianRun(std::vector<ChildRun> runs)
{
    if (runs.empty())
        return {};
    std::sort(runs.begin(), runs.end(),
              [](const ChildRun &a, const ChildRun &b) { return a.seconds < b.seconds; });
    // Of four runs this is index 2, the slower of the middle two.
    return runs[runs.size() / 2];
}
