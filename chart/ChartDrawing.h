#pragma once
#include "ChartLayout.h"
#include "CoastChart.h"
#include "TFont.h"

class TCanvas;

// The chart's drawings of a laid-out coast on a canvas: what the routines of CoastChart.h draw
// of the coast shown on the window's canvas.

// Whether the plain water's edge is the last word, or the coloured one (ColourCoast, a pixel
// wider) is drawn over it before the chart is shown: the canvas may then leave out the lines it
// knows the colours cover.
enum class WaterEdge
{
    Plain,
    ColouredLater,
};

// Coast no wave reaches, drawn with the answer on top: a thin line that keeps out of the way.
inline constexpr TColor QuietShoreColour = 0x808080;
// The pen of a beach a wave reaches, drawn with the answer on top: three times the quiet line's.
inline constexpr int ReachedShoreWidth = 3;

// The water's edge, the beach line inland of it, the markers and the scale bar.
void PlotCoast(TCanvas &canvas, const ChartLayout &chart, WaterEdge edge = WaterEdge::Plain);

// The water's edge, each segment in its coast's colour for its shore height. With the answer on
// top, the whole edge is first rubbed out in the sea's colour as wide as a beach is drawn, then
// the coast no wave reaches drawn thin and quiet, then the beaches a wave reaches wide over it.
void ColourCoast(TCanvas &canvas, const ChartLayout &chart);

// Each segment as a thin line in its coast's colour for its "height": rays drawn as a coast.
void ColourRays(TCanvas &canvas, const ChartLayout &chart);

// The segment whose water's edge lies within reach of (x, y), the nearest, the later of two as
// near (it is drawn on top); -1 where none does.
int SegmentNear(const ChartLayout &chart, int x, int y, double reach);

// Like SegmentNear, where several segments are drawn as one line: the one whose shore height is
// the highest, and how many share that line.
SegmentsUnder HighestSegmentNear(const ChartLayout &chart, int x, int y, double reach);

// Rubs out the arrow drawn last and draws the arrow for SwellAngle at the chart's hub, or its disc
// where the hub has no place clear of the coast; remembers the angle.
void DrawArrowLayer(TCanvas &canvas, const ChartLayout &chart);

// The arrow on its disc where the view leaves it no place clear of the coast: the disc over
// whatever is under it, then the arrow at the model's swell angle.
void DrawCompassDisc(TCanvas &canvas, const ChartLayout &chart);

// The face of the chart's own text: the scale bar's label and the exposure view's key.
extern const TFont ChartTextFont;

// The scale bar from its left end, its label on its right; and the last column the label covers.
void DrawScaleBar(TCanvas &canvas, const ScaleBar &bar, const CoastPoint &left);
int ScaleBarRight(TCanvas &canvas, const ScaleBar &bar, const CoastPoint &left);
