#include "ChartPoint.h"
#include "CoastChart.h"
#include "CoastModel.h"
#include "HeightColour.h"
#include "LoadedChartDrawing.h"
#include "TCanvas.h"

void ColourShoreline()
{
    TCanvas &canvas = *ChartCanvas;
    if (ChartCoast != nullptr) {
        ColourLoadedShoreline(canvas, *ChartCoast);
        return;
    }

    // One pixel wider than the plotted water's edge, so the colours cover it completely.
    canvas.Pen.Width = 5;
    for (int i = 0; i < SegmentCount; ++i) {
        const CoastPoint from = OnChart(BeachPoints[i]);
        const CoastPoint to = OnChart(BeachPoints[i + 1]);
        canvas.MoveTo(from.x, from.y);
        canvas.Pen.Color = SegmentColour(MaxShoreHeight, ShoreHeights[i]);
        canvas.LineTo(to.x, to.y);
    }
}
