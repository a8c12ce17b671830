#pragma once
#include "WaveClimate.h"

#include <string>

// A year of hourly sea states for the benches. No buoy record can be fetched here, so the year is
// made up in the buoy's own resolution: whole degrees, heights in centimetres, whole-second
// periods, from a fixed seed, starting 2025-01-01 00:50 UTC.
WaveClimate MadeUpYear();

// The year written as an NDBC historical standard meteorological file (the wave columns only,
// with the header and units lines); false when the file cannot be written.
bool WriteBuoyRecord(const WaveClimate &climate, const std::string &path);
