#pragma once
#include <string>
#include <vector>

// A program run to its end in a process of its own, as the benches time it.
struct ChildRun
{
    double seconds = 0;    // wall clock, from the fork to the end
    double cpuSeconds = 0; // user and system, on all its threads
    // The main thread's time ready to run but waiting for a core another process held (the
    // kernel's schedstat): on a shared machine, the wall clock less this is near what the run
    // takes on idle cores when the main thread is the one that works to the end. 0 where unknown.
    double queuedSeconds = 0;
    long peakKilobytes = 0;
    int status = -1; // the exit status; -1 when it did not exit
};

// Runs argv[0] with the rest as its arguments, its standard output to outputPath and its standard
// error to /dev/null.
ChildRun RunProgram(const std::vector<std::string> &argv, const std::string &outputPath);

// The run of median wall-clock time.
ChildRun MedianRun(std::vector<ChildRun> runs);
