#include "ChartDrawing.h"
#include "CoastChart.h"
#include "TCanvas.h"

#include <vector>

void ColourShoreline()
{
    if (ShownChart != nullptr)
        ColourCoast(*ChartCanvas, *ShownChart);
}

namespace {

void ColourLines(TCanvas &canvas, const ChartLayout &chart, int width)
{
    const ChartedCoast &coast = *chart.coast;
    const ShoreTables tables = coast.tables();
    std::vector<TCanvasLine> lines(chart.from.size());
    for (std::size_t i = 0; i < lines.size(); ++i)
        lines[i] = {chart.from[i].x, chart.from[i].y, chart.to[i].x, chart.to[i].y,
                    coast.colour(tables.maxShoreHeight, tables.shoreHeights[i])};
    canvas.Pen.Width = width;
    canvas.Lines(lines);
}

} // namespace

void ColourCoast(TCanvas &canvas, const ChartLayout &chart)
{
    // One pixel wider than the plotted water's edge, so the colours cover it completely.
    ColourLines(canvas, chart, 5);
}

void ColourRays(TCanvas &canvas, const ChartLayout &chart)
{
    ColourLines(canvas, chart, 1);
}
