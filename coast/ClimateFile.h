#pragma once
#include "WaveClimate.h"

#include <cstdint>
#include <string>

// A year of hourly buoy records is about 1 MB: a file past this is no wave climate.
inline constexpr std::uintmax_t ClimateFileLimit = std::uintmax_t(1) << 30;

// Reads the wave climate in the file at path (a buoy record or a climate table, ClimateText.h);
// messages name the file as given. A file larger than limit is refused without reading it, and
// a pipe is read only up to it. False with one line in error.
bool ReadClimateFile(const std::string &path, WaveClimate &climate, std::string &error,
                     std::uintmax_t limit = ClimateFileLimit);
