#pragma once
#include "CommandLine.h"
#include "WindowArrangement.h"

#include <string>

// The window a command lays a coast's chart out for, as its options give it: the size of its
// client area.
struct ChartViewChoice
{
    ClientSize size = LayoutClientSize();
    std::string firstOption; // the first of these options given, for a command to refuse it
};

// The sides --size takes, in pixels.
inline constexpr int SmallestWindowSide = 100;
inline constexpr int LargestWindowSide = 4000;

// --size WxH: the window's client area, "1280x800".
CliOptions ChartViewOptionList(ChartViewChoice &choice);
