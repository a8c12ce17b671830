#pragma once
#include "WaveClimate.h"

#include <string>
#include <string_view>

// Whether the line is a climate table's header: comma-separated, with a direction, height,
// frequency or period column among its fields.
bool IsClimateTableHeader(std::string_view line);

// Reads a directional climate table, as ClimateText.h describes it; false with one line in error.
bool ReadClimateTableText(std::string_view name, std::string_view text, WaveClimate &climate,
                          std::string &error);
