#include "HeightColour.h"
#include "LoadedChartDrawing.h"
#include "TCanvas.h"

#include <vector>

void ColourLoadedShoreline(TCanvas &canvas, const LoadedChart &chart)
{
    const LoadedCoast &coast = *chart.coast;
    std::vector<TCanvasLine> lines(chart.from.size());
    for (std::size_t i = 0; i < lines.size(); ++i)
        lines[i] = {chart.from[i].x, chart.from[i].y, chart.to[i].x, chart.to[i].y,
                    RatioColour(coast.maxShoreHeight, coast.shoreHeights[i])};
    canvas.Pen.Width = 5;
    canvas.Lines(lines);
}
