#pragma once

class TCanvas;

// The canvas the chart draws on: the main window's, set by the window when it is built and
// cleared when that window goes.
extern TCanvas *ChartCanvas;

// The plain coastline: the water's edge, the beach line, and markers at every midpoint and vertex.
void PlotBeachAngles();

// Rubs out the arrow drawn last, draws the arrow for SwellAngle and remembers its angle.
void DrawSwellArrow();

// Redraws the water's edge, each segment in the ramp colour of its shore height.
void ColourShoreline();
