#pragma once
#include "CoastOptions.h"

#include <array>
#include <string>
#include <string_view>

// The texts of the coast options, read into values; each returns false with one line in error
// naming the option and what is wrong with its text.

// --bbox W,S,E,N in degrees: west below east, south below north.
bool ReadBboxArgument(std::string_view text, std::array<double, 4> &box, std::string &error);

// --sea-side left or right.
bool ReadSeaSideArgument(std::string_view text, SeaSide &side, std::string &error);

// --fetch KM: 0 (no shelter) up to half the way round the earth.
bool ReadFetchArgument(std::string_view text, double &km, std::string &error);

// --spread DEG: 0 to 90.
bool ReadSpreadArgument(std::string_view text, double &degrees, std::string &error);

// One of --layer, --bbox, --sea-side, --fetch and --spread (named with its dashes) into options.
bool ReadCoastOption(std::string_view name, std::string_view text, CoastOptions &options,
                     std::string &error);
