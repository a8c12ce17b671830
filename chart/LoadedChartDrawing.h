#pragma once
#include "LoadedChart.h"

class TCanvas;

// The chart's drawings for a coast read from a file, by the same rules as for the built-in coast.

// The water's edge, the beach line inland of it, the markers and the scale bar.
void PlotLoadedCoast(TCanvas &canvas, const LoadedChart &chart);

// The water's edge, each segment in the ramp colour of its shore height.
void ColourLoadedShoreline(TCanvas &canvas, const LoadedChart &chart);

// The segment whose water's edge lies within reach of (x, y), the nearest; -1 where none does.
int LoadedSegmentAt(const LoadedChart &chart, int x, int y, double reach);
