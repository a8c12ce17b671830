#pragma once
#include "WaveClimate.h"

#include <string>
#include <string_view>

// Whether the line is a buoy record's header: its first field names the year column (#YY, YY,
// YYYY or #YYYY).
bool IsBuoyHeader(std::string_view line);

// Reads NDBC standard meteorological text, as ClimateText.h describes it; false with one line in
// error.
bool ReadBuoyRecordText(std::string_view name, std::string_view text, WaveClimate &climate,
                        std::string &error);
