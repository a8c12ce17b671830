#pragma once
#include "ChartViewOptions.h"
#include "CoastArguments.h"
#include "CommandLine.h"

#include <QString>
#include <QStringList>

#include <ostream>

// The commands' work on a coast read from a file. Each reads the coast (a progress line on a
// terminal's stderr, skipped features told there in one line), and refuses a file that cannot be
// read with the reader's one line and ExitBadUsage.

// `table --coast FILE`: one row per segment, with where the window of that view draws its point.
CliResult RunCoastTable(const CoastChoice &coast, double direction, double height,
                        const ChartViewChoice &view, std::ostream &out);

// `sweep --coast FILE`: every whole direction 0 to 359, as CSV or a heat map at output, its
// shelter worked out on `threads` threads.
CliResult RunCoastSweep(const CoastChoice &coast, double height, const QString &output, int threads,
                        std::ostream &out);

// `swellchart-cli swell-window --coast FILE`: each segment's swell window.
int RunSwellWindowCommand(const QStringList &arguments, std::ostream &out, std::ostream &err);

// `swellchart-cli export --coast FILE --output OUT`: the segments with their table as GIS lines.
int RunExportCommand(const QStringList &arguments, std::ostream &out, std::ostream &err);
