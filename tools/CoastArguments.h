#pragma once
#include "CoastOptions.h"
#include "CommandLine.h"

#include <string>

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

// The coast options, as the coast option table lists them, for every command's list.
CliOptions CoastOptionList(CoastChoice &choice);
