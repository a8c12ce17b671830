#pragma once
#include "CommandLine.h"
#include "WindowArrangement.h"

#include <array>
#include <optional>
#include <string>

// The window a command lays a coast's chart out for, as its options give it: the size of its
// client area, and the box of the Earth its chart shows.
struct ChartViewChoice
{
    ClientSize size = LayoutClientSize();
    // West, south, east, north in degrees, east beyond 180 for a box across it; none: the coast
    // fitted whole.
    std::optional<std::array<double, 4>> box;
    std::string firstOption; // the first of these options given, for a command to refuse it
    std::string boxOption;   // "view" once --view is given
};

// The sides --size takes, in pixels.
inline constexpr int SmallestWindowSide = 100;
inline constexpr int LargestWindowSide = 4000;

// The smallest box --view shows, each way, in degrees: about ten metres.
inline constexpr double SmallestViewDegrees = 1e-4;

// --size WxH: the window's client area, "1280x800"; --view W,S,E,N: the box of the Earth the chart
// shows, in degrees, as --bbox takes one (west above east crosses 180).
CliOptions ChartViewOptionList(ChartViewChoice &choice);
