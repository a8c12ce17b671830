#pragma once
#include <string>
#include <vector>

// A program run to its end in a process of its own, as the benches time it.
struct ChildRun
{
    double seconds = 0;    // wall clock, from the fork to the end
    double cpuSeconds = 0; // user and system, on all its threads
    long peakKilobytes = 0;
    int status = -1; // the exit status; -1 when it did not exit
};

// Runs argv[0] with the rest as its arguments, its standard output to outputPath and its standard
// error to /dev/null.
ChildRun RunProgram(const std::vector<std::string> &argv, const std::string &outputPath);

// The run of median wall-clock time.
ChildRun MedianRun(std::vector<ChildRun> runs);
