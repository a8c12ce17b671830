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

// Whether a command works on the built-in coast without --coast, or needs a coast file.
enum class CoastFileNeed
{
    Optional,
    Required,
};

// The coast options, as the coast option table lists them, for every command's list; --coast is
// marked required (its missing line said) when the command needs it.
CliOptions CoastOptionList(CoastChoice &choice, CoastFileNeed need = CoastFileNeed::Optional);
