#pragma once
#include "CoastRunOutput.h"

#include <functional>
#include <ostream>

// Every whole swell direction from 0 to 359 on a loaded coast, in ascending order: shelter and
// shore heights worked out for each and handed to `row` while they are current in run.coast.
void SweepCoast(CoastRun &run, double seaWaveHeight,
                const std::function<void(int direction, const LoadedCoast &coast)> &row,
                const ProgressReport &progress = {});

// The sweep's CSV whole, its header and a row for every whole direction, on `threads` threads:
// first every direction's rays, an azimuth whole to a thread, then each direction's heights worked
// out and its row formatted on a thread of its own, the rows written in order as they are done.
// The same bytes as the header and SweepCoast's rows on any number of threads; run.coast's own
// tables are left as they were.
void WriteCoastSweep(CoastRun &run, double seaWaveHeight, std::ostream &out, int threads,
                     const ProgressReport &progress = {});

// The sweep's CSV, as the built-in coast's: `direction,max,s0,...` with one column a segment.
void WriteCoastSweepHeader(const LoadedCoast &coast, std::ostream &out);
// The row's numbers are formatted on `threads` threads, a block of segments each, and written in
// the segments' order.
void WriteCoastSweepRow(int direction, const LoadedCoast &coast, std::ostream &out,
                        int threads = 1);
