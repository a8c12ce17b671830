#pragma once
#include "ChartViewOptions.h"
#include "CoastArguments.h"
#include "CommandLine.h"
#include "Unit1Layout.h"
#include "WaveClimate.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <ostream>
#include <string>

// What the window is shown with, and where its picture goes.
struct RenderOptions
{
    int direction = WindDirectionSlider.Position; // where the direction slider is moved to
    bool directionGiven = false; // on a coast file, the slider otherwise stays where it faces
    int height = WaveHeightSlider.Position; // where the height slider is moved to
    bool heightGiven = false; // on a coast file, the slider otherwise stays where it opens
    bool plot = false;        // click "plot beach bearings" first
    int scale = 1;            // device pixels per window pixel: 2 for a high-density picture
    QString output;           // the picture file, or "-" for standard output
    CoastChoice coast;        // a coast file to open first, or the built-in coast
    ChartViewChoice view;     // the window's size, and the box a coast file's chart shows
    int pin = -1;             // the coast file's segment whose swell window is drawn; -1: none
    QString climate;          // a wave climate opened over the coast file; empty: none
    double above = 0.5;       // the shore height its exposure counts from
    bool exposure = false;    // show the exposure view rather than the swell view
    // Show the buoy record of that time (the last at or before it); none: the climate's view.
    std::optional<ClimateTime> at;
};

// The arguments of `swellchart-cli render`, read into options, a request for help, or an error.
using RenderArguments = CliArguments<RenderOptions>;

RenderArguments ParseRenderArguments(const QStringList &arguments);

// `swellchart-cli render --output FILE [--direction DEG] [--height H] [--plot] [--scale N]
// [--size WxH] [--coast FILE ... [--view W,S,E,N] [--pin SEGMENT] [--climate FILE [--above H]
// [--exposure | --at 'YYYY-MM-DD hh:mm']]]`: the window's client area as a
// user sees it in a window of that size after opening the coast file, if any, showing it through
// the view, and working its controls. Creates the process's application object, so it runs once per
// process.
int RunRenderCommand(const QStringList &arguments, std::ostream &out, std::ostream &err);
