#pragma once
#include "CoastArguments.h"
#include "CoastFile.h"
#include "CoastRun.h"
#include "CommandLine.h"
#include "ProgressLine.h"

// A coast read and prepared for one command, with the progress line its later work goes on
// using; on failure, the reason as a usage failure. Features the reader skipped are told on
// stderr in one line. Its shelter casts rays on `threads` threads.
struct CommandCoast
{
    explicit CommandCoast(const CoastChoice &coast, int threads = 1);
    CommandCoast(const CommandCoast &) = delete; // the progress callback holds its address
    CommandCoast &operator=(const CommandCoast &) = delete;

    CoastRun run;
    ProgressLine progress{"swellchart-cli"};
    CliResult failure;
    bool loaded = false;
};

// Writes a command's GIS output whole or not at all: Ctrl+C while GDAL writes removes what it has
// written so far. A failure is ExitBadUsage with GDAL's reason in one line.
CliResult WriteGisOutput(const CoastExport &data);
