#pragma once
#include "CoastArguments.h"
#include "CommandLine.h"
#include "ThreadsOption.h"
#include "Unit1Layout.h"

#include <QString>
#include <QStringList>

#include <ostream>
#include <string>

// What the sweep is worked out for and where it goes.
struct SweepOptions
{
    double height = WaveHeightSlider.Position; // wave height at sea, as the window starts
    QString output;           // a heat map there (or on standard output for "-"), or CSV for .csv
    bool csvFile = false;     // output names a .csv: the CSV goes there, not to standard output
    CoastChoice coast;        // the built-in coast unless --coast
    int threads = AllCores(); // for a coast's shelter; the built-in coast has none
};

// `swellchart-cli sweep [--height H] [--output FILE]`: the model at every direction of the
// window's slider, as CSV on standard output or in a .csv, or a heat map in a picture.: the model
// at every direction of the window's slider. Drawing the picture needs a QGuiApplication.
int RunSweepCommand(const QStringList &arguments, std::ostream &out, std::ostream &err);
