#include "ChartDrawing.h"
#include "CoastChart.h"
#include "TCanvas.h"

#include <vector>

void ColourShoreline()
{
    if (ShownChart != nullptr)
        ColourCoast(*ChartCanvas, *ShownChart);
}

void ColourCoast(TCanvas &canvas, const ChartLayout &chart)
{
    const ChartedCoast &coast = *chart.coast;
    const ShoreTables tables = coast.tables();
    std::vector<TCanvasLine> lines(chart.from.size());
    for (std::size_t i = 0; i < lines.size(); ++i)
        lines[i] = {chart.from[i].x, chart.from[i].y, chart.to[i].x, chart.to[i].y,
                    coast.colour(tables.maxShoreHeight, tables.shoreHeights[i])};
    // One pixel wider than the plotted water's edge, so the colours cover it completely.
    canvas.Pen.Width = 5;
    canvas.Lines(lines);
}
