#pragma once
#include "LoadedCoast.h"
#include "Unit1Layout.h"

#include <string>

// What the window shows of its coast besides the chart: the caption, the direction slider's range
// and where its thumb stands, and whether the chart fills the window. The form applies it as it
// is; nothing else writes them.
struct CoastOnScreen
{
    std::string caption;
    SliderSetting direction;
    // Where the height slider goes if it stands at 0; 0 leaves it there.
    int heightFromZero = 0;
    bool fillsWindow = false; // the chart takes the window's room left of the controls' column
};

// The last part of a path: the file's name, as the caption and the opening panel show it.
std::string FileName(const std::string &path);

// A coast read from the file at path: the caption names the file, the slider runs round the whole
// compass with its thumb at the way the coast faces, the height slider goes from 0 to
// OpeningSeaHeight so that the coast opens in colour, and the chart fills the window.
CoastOnScreen FileCoastOnScreen(const LoadedCoast &coast, const std::string &path);
