#pragma once

// How many threads work, and at what priority, chosen here alone for the window, the commands and
// the benches. What they work out is the same on any number of threads; only the time differs.

// Work the user waits on (a command's run, a climate's exposure, the swell asked for now): every
// core the system offers, at least 1.
int ThreadsForWaitedWork();

// Work done ahead of being asked for (shelter for directions the slider may reach next): every
// core but one, left to the window, and at least 1. Such threads call LowerThreadPriority first.
int ThreadsForWorkAhead();

// Puts the calling thread below the thread that started it (as far as the system's lowest), so
// that work the user waits on comes first whenever both want a core. It stays there until it ends.
void LowerThreadPriority();
