#pragma once
#include "ChartViewOptions.h"
#include "CoastArguments.h"
#include "CommandLine.h"
#include "Unit1Layout.h"

#include <QStringList>

#include <ostream>
#include <string>

// What the table is worked out for.
struct TableOptions
{
    double direction = WindDirectionSlider.Position; // swell direction, compass degrees
    double height = WaveHeightSlider.Position;       // wave height at sea
    CoastChoice coast;                               // the built-in coast unless --coast
    ChartViewChoice view;                            // the window whose pixels a coast's rows tell
};

// Evaluates the model for the options and writes one CSV row per beach segment.
void WriteShoreTable(const TableOptions &options, std::ostream &out);

// `swellchart-cli table [--direction DEG] [--height H] [--coast FILE ... [--size WxH]]`.
int RunTableCommand(const QStringList &arguments, std::ostream &out, std::ostream &err);
