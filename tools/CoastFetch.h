#pragma once
#include "CoastFile.h"
#include "CoastRun.h"

#include <ostream>
#include <string>
#include <vector>

// Fetch: how far open water runs from each beach toward each direction, on the rays shelter
// casts (from 1 m seaward, straight toward the direction, out to the --fetch distance).

// The directions 0, step, 2 step, ... below 360.
std::vector<double> FetchDirections(double step);

// Segment i's fetch toward direction in metres: the reach of its ray, or with a spread the
// cosine-weighted mean of the reaches of the rays shelter casts for that direction. A beach
// facing away gets 0.
double FetchToward(const CoastRun &run, std::size_t segment, double direction);

// segment,lon,lat,bearing,direction,fetch_m: one row per segment and direction.
void WriteFetchTable(const CoastRun &run, double step, std::ostream &out,
                     const ProgressReport &progress = {});

// The same as lines for a GIS: each from the segment's point along the geodesic toward the
// direction, as long as its fetch, with the row's properties and the conventions as metadata.
CoastExport FetchRaysExport(const CoastRun &run, double step, const ShelterSettings &settings,
                            const std::string &path, const ProgressReport &progress = {});
