#pragma once
#include "CoastOptions.h"
#include "CommandLine.h"

#include <array>
#include <optional>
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

// What the coast options chose: the built-in coast, or a file and how to read and shelter it.
struct CoastChoice
{
    std::string path; // empty: the built-in coast
    CoastOptions options;
    std::string firstCoastOnlyOption; // a file option given without --coast, to refuse

    bool Loaded() const { return !path.empty(); }
    // One line when a file option came without --coast, and nothing otherwise.
    std::string Misuse() const;
};

// --coast, --layer, --bbox, --sea-side, --fetch and --spread, for every command's list.
CliOptions CoastOptionList(CoastChoice &choice);
