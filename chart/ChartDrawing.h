#pragma once
#include "ChartLayout.h"

class TCanvas;

// The chart's drawings of a laid-out coast on a canvas: what the routines of CoastChart.h draw
// of the coast shown on the window's canvas.

// The water's edge, the beach line inland of it, the markers and the scale bar.
void PlotCoast(TCanvas &canvas, const ChartLayout &chart);

// The water's edge, each segment in its coast's colour for its shore height.
void ColourCoast(TCanvas &canvas, const ChartLayout &chart);

// Each segment as a thin line in its coast's colour for its "height": rays drawn as a coast.
void ColourRays(TCanvas &canvas, const ChartLayout &chart);

// The segment whose water's edge lies within reach of (x, y), the nearest, the later of two as
// near (it is drawn on top); -1 where none does.
int SegmentNear(const ChartLayout &chart, int x, int y, double reach);
