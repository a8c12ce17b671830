#pragma once
#include "ChartLayout.h"

#include <string>

class TCanvas;

// The key to the exposure view: on a navy panel in the chart area's upper right corner, its
// title, the colour ramp from a share of 0 (left) to 1 (right) in the colours the water's edge
// takes, and the shares under it in per cent.
void DrawExposureLegend(TCanvas &canvas, const ChartLayout &chart, const std::string &title);

// The panel's box, which nothing else of the chart is drawn over.
PixelBox ExposureLegendBox(const ChartLayout &chart);
