#include "LoadedChartDrawing.h"
#include "TCanvas.h"

#include <cmath>
#include <cstdlib>

namespace {

// As on the built-in coast: the beach line runs this many pixels inland of the water's edge.
constexpr double BeachLineInland = 10;
// A marker is drawn only this far or further from the last one of its kind, so a long coast's
// markers do not run together.
constexpr int MarkerSpacing = 6;
constexpr int ScaleBarTick = 3;

struct Offset
{
    double x = 0;
    double y = 0;
};

// The unit normal toward the land of the line from `from` to `to`: the sea lies on the right of
// a segment walked from its first vertex, as the reader turns every coast. Pixels run down the
// screen, so the left of the walk on the map is (dy, -dx) on the chart.
Offset Landward(const CoastPoint &from, const CoastPoint &to)
{
    const double dx = to.x - from.x;
    const double dy = to.y - from.y;
    const double length = std::hypot(dx, dy);
    if (length == 0)
        return {};
    return {dy / length, -dx / length};
}

CoastPoint Inland(const CoastPoint &point, Offset normal)
{
    const double length = std::hypot(normal.x, normal.y);
    if (length == 0)
        return point;
    return {point.x + static_cast<int>(std::lround(normal.x / length * BeachLineInland)),
            point.y + static_cast<int>(std::lround(normal.y / length * BeachLineInland))};
}

// Where the beach line passes each segment's ends: inland along the normals of the segments
// meeting at that vertex, so the line stays whole round a bend.
void DrawBeachLine(TCanvas &canvas, const LoadedChart &chart)
{
    const std::size_t n = chart.from.size();
    std::vector<Offset> normals(n);
    for (std::size_t i = 0; i < n; ++i)
        normals[i] = Landward(chart.from[i], chart.to[i]);
    for (std::size_t i = 0; i < n; ++i) {
        Offset atFrom = normals[i];
        Offset atTo = normals[i];
        if (i > 0 && chart.to[i - 1] == chart.from[i])
            atFrom = {atFrom.x + normals[i - 1].x, atFrom.y + normals[i - 1].y};
        if (i + 1 < n && chart.from[i + 1] == chart.to[i])
            atTo = {atTo.x + normals[i + 1].x, atTo.y + normals[i + 1].y};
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

void DrawScaleBar(TCanvas &canvas, const LoadedChart &chart)
{
    const CoastPoint left = chart.scaleBarAt;
    const int right = left.x + chart.scaleBar.pixels;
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
    const std::string &label = chart.scaleBar.label;
    canvas.TextOut(right + 2 * ScaleBarTick, left.y - canvas.TextHeight(label) / 2, label);
}

} // namespace

void PlotLoadedCoast(TCanvas &canvas, const LoadedChart &chart)
{
    const std::size_t n = chart.from.size();
    canvas.Pen.Width = 4;
    canvas.Pen.Color = clBlue;
    for (std::size_t i = 0; i < n; ++i) {
        canvas.MoveTo(chart.from[i].x, chart.from[i].y);
        canvas.LineTo(chart.to[i].x, chart.to[i].y);
    }

    canvas.Pen.Width = 2;
    canvas.Pen.Color = clYellow;
    DrawBeachLine(canvas, chart);

    const CoastPoint *lastMidpoint = nullptr;
    for (const CoastPoint &point : chart.points) {
        if (!FarEnough(point, lastMidpoint))
            continue;
        canvas.Pen.Color = clRed;
        canvas.Brush.Color = clWhite;
        DrawMarker(canvas, point, 2);
        lastMidpoint = &point;
    }
    const CoastPoint *lastVertex = nullptr;
    for (std::size_t i = 0; i < n; ++i) {
        for (const CoastPoint *vertex : {&chart.from[i], &chart.to[i]}) {
            if (!FarEnough(*vertex, lastVertex))
                continue;
            canvas.Pen.Color = clWhite;
            canvas.Brush.Color = clWhite;
            DrawMarker(canvas, *vertex, 1);
            lastVertex = vertex;
        }
    }

    DrawScaleBar(canvas, chart);
}
