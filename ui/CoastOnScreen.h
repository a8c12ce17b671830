#pragma once
#include "LoadedCoast.h"
#include "Unit1Layout.h"

#include <string>

// What the window shows of its coast besides the chart: the caption, and the direction slider's
// range and where its thumb stands. The form applies it as it is; nothing else writes them.
struct CoastOnScreen
{
    std::string caption;
    SliderSetting direction;
};

// A coast read from the file at path: the caption names the file, and the slider's 121 positions
// centre on the way the coast faces, the thumb in the middle.
CoastOnScreen FileCoastOnScreen(const LoadedCoast &coast, const std::string &path);
