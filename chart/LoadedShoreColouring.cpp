#include "HeightColour.h"
#include "LoadedChartDrawing.h"
#include "TCanvas.h"

void ColourLoadedShoreline(TCanvas &canvas, const LoadedChart &chart)
{
    const LoadedCoast &coast = *chart.coast;
    canvas.Pen.Width = 5;
    for (std::size_t i = 0; i < chart.from.size(); ++i) {
        canvas.MoveTo(chart.from[i].x, chart.from[i].y);
        canvas.Pen.Color = SegmentColour(coast.maxShoreHeight, coast.shoreHeights[i]);
        canvas.LineTo(chart.to[i].x, chart.to[i].y);
    }
}
