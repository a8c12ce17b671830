#pragma once
#include "CoastFile.h"
#include "CoastRun.h"
#include "WaveClimate.h"

#include <atomic>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

// How often each beach works: every sea state of a wave climate evaluated on the coast with the
// same model and shelter as `table`, and summed per segment by the time it holds. A beach facing
// away gets no wave (its height counts as 0), whether or not shelter is on.
struct SegmentExposure
{
    double shareAbove = 0; // share of the time the shore height is at least the threshold
    double meanHeight = 0; // time-weighted mean shore height
    // Time-weighted mean of height squared times period; of height squared alone where the
    // climate has no period. Records without a period in a climate that has them count in the
    // share and the mean, not here.
    double power = 0;
    std::optional<double> bestDirection; // the direction bringing the most power; none without
};

struct CoastExposure
{
    std::vector<SegmentExposure> segments;
    std::size_t records = 0;      // sea states evaluated, each counted for every segment
    bool powerWithPeriod = false; // the power index holds the period
};

// Records are taken grouped by direction (and height), so the shelter of a direction is worked
// out once however many records share it; the sums run in that order, which does not depend on
// the file's order of records within a group. Once stop (when given) turns true the work ends
// early, its figures incomplete.
CoastExposure ExposureOf(CoastRun &run, const WaveClimate &climate, double above,
                         const ProgressReport &progress = {},
                         const std::atomic<bool> *stop = nullptr);

// segment,lon,lat,bearing,share_above,mean_height,power,best_direction,records
void WriteExposureTable(const CoastRun &run, const CoastExposure &exposure, std::ostream &out);

// The same as line features for a GIS, with the climate's file name, the threshold and the counts
// in the layer's metadata.
CoastExport ExposureExport(const CoastRun &run, const CoastExposure &exposure,
                           const WaveClimate &climate, const std::string &climateName, double above,
                           const std::string &path);
