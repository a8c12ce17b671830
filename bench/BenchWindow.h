#pragma once
#include <chrono>
#include <functional>

class QApplication;

// What the window benches share: running the event loop until the window settles, and the
// figures they take of it.

// Counts the events the application delivers from now on, so Settle can tell when none is left.
void CountEvents(QApplication &application);

// Delivers what is waiting, the repaints among it, until a turn of the loop delivers nothing more
// and done (if given) holds; false if that takes longer than limitMs.
bool Settle(int limitMs, const std::function<bool()> &done = {});

// Runs the event loop as the window's own does, asleep until an event comes, until done holds:
// for work on other threads, which a loop that spun would take a core from. False if that takes
// longer than limitMs.
bool WaitAsleep(int limitMs, const std::function<bool()> &done);

double MillisecondsSince(std::chrono::steady_clock::time_point start);

// This process's peak resident memory so far (VmHWM), in kilobytes.
double OwnPeakKilobytes();

// The whole number after option on the command line, at least 1, or otherwise.
int NumberAfter(int argc, char **argv, const char *option, int otherwise);
