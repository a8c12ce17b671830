#include "ChartDrawing.h"
#include "CoastChart.h"
#include "TCanvas.h"

#include <cmath>
#include <cstdlib>
#include <vector>

namespace {

// The beach line runs this many pixels inland of the water's edge.
constexpr double BeachLineInland = 10;
// A marker is drawn only where it keeps this far, across or down, from the last one of its kind,
// so a long coast's markers do not run together; no two neighbours on the built-in coast are
// nearer.
constexpr int MarkerSpacing = 4;
constexpr int ScaleBarTick = 3;

LocalXY Sum(const LocalXY &a, const LocalXY &b)
{
    return {a.x + b.x, a.y + b.y};
}

// The pixel BeachLineInland pixels from point along a direction of the coast's plane, whose y
// runs up where the chart's runs down.
CoastPoint Inland(const CoastPoint &point, const LocalXY &landward)
{
    const double length = std::hypot(landward.x, landward.y);
    if (length == 0)
        return point;
    return {point.x + static_cast<int>(std::lround(landward.x / length * BeachLineInland)),
            point.y - static_cast<int>(std::lround(landward.y / length * BeachLineInland))};
}

// Where the beach line passes each segment's ends: inland along the way to the land of the
// segments meeting at that vertex, so the line stays whole round a bend.
void DrawBeachLine(TCanvas &canvas, const ChartLayout &chart)
{
    const ChartedCoast &coast = *chart.coast;
    const std::size_t n = chart.from.size();
    for (std::size_t i = 0; i < n; ++i) {
        LocalXY atFrom = coast.landward[i];
        LocalXY atTo = coast.landward[i];
        if (i > 0 && coast.to[i - 1] == coast.from[i])
            atFrom = Sum(atFrom, coast.landward[i - 1]);
        if (i + 1 < n && coast.from[i + 1] == coast.to[i])
            atTo = Sum(atTo, coast.landward[i + 1]);
        const CoastPoint from = Inland(chart.from[i], atFrom);
        const CoastPoint to = Inland(chart.to[i], atTo);
        canvas.MoveTo(from.x, from.y);
        canvas.LineTo(to.x, to.y);
    }
}

bool FarEnough(const CoastPoint &point, const CoastPoint *last)
{
    return last == nullptr || std::abs(point.x - last->x) >= MarkerSpacing ||
           std::abs(point.y - last->y) >= MarkerSpacing;
}

void DrawMarker(TCanvas &canvas, const CoastPoint &centre, int radius)
{
    canvas.Ellipse(centre.x - radius, centre.y - radius, centre.x + radius, centre.y + radius);
}

// The markers keep the beach line's 2-pixel pen: a red-ringed one at each segment's point, then
// a small white one at each vertex.
void DrawMarkers(TCanvas &canvas, const ChartLayout &chart)
{
    const CoastPoint *lastPoint = nullptr;
    for (const CoastPoint &point : chart.points) {
        if (!FarEnough(point, lastPoint))
            continue;
        canvas.Pen.Color = clRed;
        canvas.Brush.Color = clWhite;
        DrawMarker(canvas, point, 2);
        lastPoint = &point;
    }
    const CoastPoint *lastVertex = nullptr;
    for (std::size_t i = 0; i < chart.from.size(); ++i) {
        for (const CoastPoint *vertex : {&chart.from[i], &chart.to[i]}) {
            if (!FarEnough(*vertex, lastVertex))
                continue;
            canvas.Pen.Color = clWhite;
            canvas.Brush.Color = clWhite;
            DrawMarker(canvas, *vertex, 1);
            lastVertex = vertex;
        }
    }
}

void DrawScaleBar(TCanvas &canvas, const ScaleBar &bar, const CoastPoint &left)
{
    const int right = left.x + bar.pixels;
    canvas.Pen.Width = 2;
    canvas.Pen.Color = clWhite;
    canvas.MoveTo(left.x, left.y);
    canvas.LineTo(right, left.y);
    for (const int x : {left.x, right}) {
        canvas.MoveTo(x, left.y - ScaleBarTick);
        canvas.LineTo(x, left.y + ScaleBarTick);
    }
    canvas.Font = {.Name = "MS Sans Serif", .PixelHeight = 11, .Bold = false, .Color = clWhite};
    canvas.Brush.Color = clNavy;
    canvas.TextOut(right + 2 * ScaleBarTick, left.y - canvas.TextHeight(bar.label) / 2, bar.label);
}

} // namespace

void PlotBeachAngles()
{
    if (ShownChart != nullptr)
        PlotCoast(*ChartCanvas, *ShownChart);
}

void PlotCoast(TCanvas &canvas, const ChartLayout &chart)
{
    canvas.Pen.Width = 4;
    canvas.Pen.Color = clBlue;
    for (std::size_t i = 0; i < chart.from.size(); ++i) {
        canvas.MoveTo(chart.from[i].x, chart.from[i].y);
        canvas.LineTo(chart.to[i].x, chart.to[i].y);
    }

    canvas.Pen.Width = 2;
    canvas.Pen.Color = clYellow;
    DrawBeachLine(canvas, chart);
    DrawMarkers(canvas, chart);
    if (chart.scaleBar)
        DrawScaleBar(canvas, *chart.scaleBar, chart.scaleBarAt);
}
