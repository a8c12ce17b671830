#pragma once
#include "ChartLayout.h"

#include <string>

class TCanvas;

// The key to the exposure view, in the strip at the chart area's foot where no coast is drawn, in
// its middle: its title, then the colour ramp from a share of 0 (left, "0%") to 1 (right, "100%")
// in the colours the water's edge takes.
void DrawExposureLegend(TCanvas &canvas, const ChartLayout &chart, const std::string &title);

// The box the legend of that width takes, clear of the scale bar; filled with the chart's navy,
// the legend is gone.
PixelBox ExposureLegendBox(const ChartLayout &chart, TCanvas &canvas, int width);
int ExposureLegendWidth(TCanvas &canvas, const std::string &title);

// Where the ramp's column for share 0 lies in a legend of that box: the ramp runs RampColumns to
// the right, one column a hundredth.
CoastPoint ExposureRampStart(const PixelBox &box, TCanvas &canvas, const std::string &title);
inline constexpr int RampColumns = 101;
inline constexpr int RampHeight = 8;
