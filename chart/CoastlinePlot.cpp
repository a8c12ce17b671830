#include "ChartPoint.h"
#include "CoastChart.h"
#include "CoastModel.h"
#include "LoadedChartDrawing.h"
#include "TCanvas.h"

namespace {

// The beach line runs this many pixels inland (to the right) of the water's edge.
constexpr int BeachLineInland = 10;

void DrawMarker(TCanvas &canvas, const CoastPoint &centre, int radius)
{
    canvas.Ellipse(centre.x - radius, centre.y - radius, centre.x + radius, centre.y + radius);
}

} // namespace

void PlotBeachAngles()
{
    TCanvas &canvas = *ChartCanvas;
    if (ChartCoast != nullptr) {
        PlotLoadedCoast(canvas, *ChartCoast);
        return;
    }

    canvas.Pen.Width = 4;
    canvas.Pen.Color = clBlue;
    const CoastPoint first = OnChart(BeachPoints[0]);
    canvas.MoveTo(first.x, first.y);
    for (int i = 1; i < BeachPointCount; ++i) {
        const CoastPoint point = OnChart(BeachPoints[i]);
        canvas.LineTo(point.x, point.y);
    }

    canvas.Pen.Width = 2;
    canvas.Pen.Color = clYellow;
    canvas.MoveTo(first.x + BeachLineInland, first.y);
    for (int i = 1; i < BeachPointCount; ++i) {
        const CoastPoint point = OnChart(BeachPoints[i]);
        canvas.LineTo(point.x + BeachLineInland, point.y);
    }

    // The markers keep the beach line's 2-pixel pen. Only the segments' own midpoints get one;
    // the last slot is the compass centre, which is not on the coast.
    for (int i = 0; i < SegmentCount; ++i) {
        canvas.Pen.Color = clRed;
        canvas.Brush.Color = clWhite;
        DrawMarker(canvas, OnChart(SegmentMidpoints[i]), 2);
    }
    for (int i = 0; i < BeachPointCount; ++i) {
        canvas.Pen.Color = clWhite;
        canvas.Brush.Color = clWhite;
        DrawMarker(canvas, OnChart(BeachPoints[i]), 1);
    }
}
