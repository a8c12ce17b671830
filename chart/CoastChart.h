#pragma once

class TCanvas;
struct ChartLayout;

// The canvas the chart draws on: the main window's, set by the window when it is built and
// cleared when that window goes.
extern TCanvas *ChartCanvas;

// The coast the chart shows and how it lies on the chart, set by the window; none before the
// window is first shown. Each routine below draws or reads this coast, and does nothing while
// there is none.
extern const ChartLayout *ShownChart;

// The plain coastline: the water's edge, the beach line, markers at every segment's point and
// vertex, and the scale bar where one scale holds across the chart.
void PlotBeachAngles();
// The same where ColourShoreline follows before the chart is shown, as when a coast read from a
// file is drawn again through a new view: the same pixels once the colours are drawn, sooner.
void PlotBeachAnglesUnderColours();

// Rubs out the arrow drawn last, draws the arrow for SwellAngle at the hub and remembers its
// angle.
void DrawSwellArrow();

// Redraws the water's edge, each segment in the ramp colour of its shore height.
void ColourShoreline();

// The segment whose water's edge lies under the client point (x, y), the nearest if several do;
// -1 where no segment is.
int SegmentAt(int x, int y);

// The same, where several segments fall in one pixel at this zoom: the one of them with the
// highest shore height, and how many there are.
struct SegmentsUnder
{
    int segment = -1;
    int sharing = 0;
};
SegmentsUnder SegmentsAt(int x, int y);
