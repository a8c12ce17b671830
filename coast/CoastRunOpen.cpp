/*
 * Opens a run in two stages, reading the coast file and then preparing shelter from its geometry.
 * Either stage failing ends the run with false, and features skipped by a successful read are
 * reported without stopping it.
 */
#include "CoastRun.h"

bool OpenCoastRun(const CoastOptions &options, CoastRun &run, std::string &error,
                  std::ostream &skipped, const ProgressReport &progress)
{
    CoastGeometry geometry;
    if (progress)
        progress("loading coast", 0, 1);
    // Reading uses the shelter's thread count, whatever options.read holds.
    CoastReadOptions reading = options.read;
    reading.threads = options.shelter.threads;
    if (!ReadCoastFile(reading, geometry, error))
        return false;
    if (geometry.skippedFeatures > 0)
        skipped << options.read.path << ": skipped " << geometry.skippedFeatures
                << (geometry.skippedFeatures == 1 ? " feature (" : " features (")
                << geometry.skippedReason << "); the rest is read\n";
    if (progress)
        progress("preparing shelter", 0, 1);
    if (!PrepareCoastRun(geometry, options.shelter, run, error))
        return false;
    if (progress)
        progress("preparing shelter", 1, 1);
    return true;
}
