#pragma once
#include "CoastOptions.h"

#include <span>
#include <string>
#include <string_view>

// The options that say which coast file to read, how, and how it shelters its beaches: one row
// each, which the commands, the window's command line and their help all take.
struct CoastOptionRow
{
    std::string_view name;        // without dashes: "bbox"
    std::string_view valueWord;   // what stands for the value in the help: "W,S,E,N"
    std::string_view help;        // what it does
    std::string_view defaultText; // empty when it has none
    std::string_view rangeText;   // the values it takes, empty when the help says it
    // Reads the value's text into options; false with one line naming the option when it cannot.
    bool (*read)(std::string_view text, CoastOptions &options, std::string &error);

    std::string Dashed() const { return "--" + std::string(name); }
    // The help line: what it does, the values it takes and its default.
    std::string HelpLine() const;
};

std::span<const CoastOptionRow> CoastOptionTable();

// The row named (with or without its dashes), or nullptr.
const CoastOptionRow *FindCoastOption(std::string_view name);

// The row of --coast, which names the file; the rest say how to read and shelter it.
const CoastOptionRow &CoastFileOption();

// Reads one option's text into options; false with one line in error when the name is none of
// the table's or the text cannot be used.
bool ReadCoastOption(std::string_view name, std::string_view text, CoastOptions &options,
                     std::string &error);
