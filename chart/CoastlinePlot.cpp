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
// A segment carries its beach line and markers where it is at least this long on the chart, so a
// coast seen from afar is not lost in a tangle of them; every segment of the built-in coast is.
constexpr int CarriesDetail = MarkerSpacing;
// On a coast drawn with the answer on top, where a segment is this long on its own: room for a
// marker at its point and one at each end with the water's edge showing between them, and for the
// beach line to follow it 10 pixels inland without crossing its neighbours' at a bend.
constexpr int CarriesDetailOnTop = 16;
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

bool FarApart(const CoastPoint &a, const CoastPoint &b, int length = CarriesDetail)
{
    const double dx = b.x - a.x;
    const double dy = b.y - a.y;
    return dx * dx + dy * dy >= double(length) * length;
}

bool AnswerOnTop(const ChartLayout &chart)
{
    return chart.coast->style == ShoreStyle::AnswerOnTop;
}

bool LongEnough(const ChartLayout &chart, std::size_t i)
{
    return FarApart(chart.from[i], chart.to[i],
                    AnswerOnTop(chart) ? CarriesDetailOnTop : CarriesDetail);
}

LocalXY Unit(const LocalXY &direction)
{
    const double length = std::hypot(direction.x, direction.y);
    return length > 0 ? LocalXY{direction.x / length, direction.y / length} : direction;
}

// A stretch of the beach line: one segment long enough on the chart, or the fewest neighbours
// in a row that together are, with the way to the land of them all.
struct BeachRun
{
    std::uint32_t first;
    std::uint32_t last;
    LocalXY landward;
};

bool Follows(const ChartedCoast &coast, std::uint32_t before, std::uint32_t after)
{
    return after == before + 1 && coast.to[before] == coast.from[after];
}

// The runs of the segments in view, in order; a few segments at a chain's end too short together
// to carry the line are left without it. With the answer on top each run is one segment long
// enough on its own, and shorter ones carry none.
std::vector<BeachRun> BeachRuns(const ChartLayout &chart)
{
    const ChartedCoast &coast = *chart.coast;
    std::vector<BeachRun> runs;
    if (AnswerOnTop(chart)) {
        for (const std::uint32_t i : chart.inView)
            if (LongEnough(chart, i))
                runs.push_back({i, i, coast.landward[i]});
        return runs;
    }
    bool open = false;
    BeachRun run{};
    LocalXY landward{};
    for (const std::uint32_t i : chart.inView) {
        if (!open || !Follows(coast, run.last, i)) {
            run = {i, i, {}};
            landward = {};
            open = true;
        }
        run.last = i;
        landward = Sum(landward, coast.landward[i]);
        if (FarApart(chart.from[run.first], chart.to[i])) {
            run.landward = run.first == i ? coast.landward[i] : Unit(landward);
            runs.push_back(run);
            open = false;
        }
    }
    return runs;
}

// Where the beach line passes each run's ends: inland along the way to the land of the runs
// meeting at that vertex, so the line stays whole round a bend.
void DrawBeachLine(TCanvas &canvas, const ChartLayout &chart)
{
    const ChartedCoast &coast = *chart.coast;
    const std::vector<BeachRun> runs = BeachRuns(chart);
    for (std::size_t k = 0; k < runs.size(); ++k) {
        const BeachRun &run = runs[k];
        LocalXY atFrom = run.landward;
        LocalXY atTo = run.landward;
        if (k > 0 && Follows(coast, runs[k - 1].last, run.first))
            atFrom = Sum(atFrom, runs[k - 1].landward);
        else if (run.first > 0 && coast.to[run.first - 1] == coast.from[run.first])
            atFrom = Sum(atFrom, coast.landward[run.first - 1]);
        if (k + 1 < runs.size() && Follows(coast, run.last, runs[k + 1].first))
            atTo = Sum(atTo, runs[k + 1].landward);
        else if (run.last + 1 < coast.size() && coast.from[run.last + 1] == coast.to[run.last])
            atTo = Sum(atTo, coast.landward[run.last + 1]);
        CoastPoint from = Inland(chart.from[run.first], atFrom);
        CoastPoint to = Inland(chart.to[run.last], atTo);
        if (!KeepInside(from, to, chart.drawBox))
            continue;
        canvas.MoveTo(from.x, from.y);
        canvas.LineTo(to.x, to.y);
    }
}

bool FarEnough(const CoastPoint &point, const CoastPoint *last, const PixelBox &box)
{
    // A marker is drawn whole inside the box or not at all.
    if (point.x < box.left || point.x >= box.right || point.y < box.top || point.y >= box.bottom)
        return false;
    return last == nullptr || std::abs(point.x - last->x) >= MarkerSpacing ||
           std::abs(point.y - last->y) >= MarkerSpacing;
}

void AddMarker(std::vector<TCanvasEllipse> &markers, const CoastPoint &centre, int radius,
               TColor pen, TColor brush)
{
    markers.push_back(
        {centre.x - radius, centre.y - radius, centre.x + radius, centre.y + radius, pen, brush});
}

// The markers keep the beach line's 2-pixel pen: a red-ringed one at each segment's point, then
// a small white one at each vertex.
void DrawMarkers(TCanvas &canvas, const ChartLayout &chart)
{
    const PixelBox box = StrokeBox(StrokeBox(chart.drawBox));
    std::vector<TCanvasEllipse> markers;
    const CoastPoint *lastPoint = nullptr;
    for (const std::uint32_t i : chart.inView) {
        const CoastPoint &point = chart.points[i];
        if (!LongEnough(chart, i) || !FarEnough(point, lastPoint, box))
            continue;
        AddMarker(markers, point, 2, clRed, clWhite);
        lastPoint = &point;
    }
    const CoastPoint *lastVertex = nullptr;
    for (const std::uint32_t i : chart.inView) {
        if (!LongEnough(chart, i))
            continue;
        for (const CoastPoint *vertex : {&chart.from[i], &chart.to[i]}) {
            if (!FarEnough(*vertex, lastVertex, box))
                continue;
            AddMarker(markers, *vertex, 1, clWhite, clWhite);
            lastVertex = vertex;
        }
    }
    canvas.Ellipses(markers);
}

// Land filled in its colour, ring by ring from the largest, so a lake is cut out of its island
// and an islet in the lake filled again.
void FillLand(TCanvas &canvas, const ChartLayout &chart)
{
    const std::vector<LandRing> &rings = chart.coast->land;
    if (rings.empty())
        return;
    std::vector<TCanvasPoint> points;
    std::vector<TCanvasPolygon> polygons;
    polygons.reserve(rings.size());
    std::size_t corners = 0;
    for (const LandRing &ring : rings)
        corners += ring.points.size();
    points.reserve(corners);
    for (const LandRing &ring : rings) {
        // The ring's points are its segments' first ends, already placed.
        for (std::size_t k = 0; k < ring.points.size(); ++k) {
            const CoastPoint &pixel = chart.from[ring.firstSegment + k];
            points.push_back({pixel.x, pixel.y});
        }
        polygons.push_back({ring.points.size(), ring.land ? LandColour : clNavy});
    }
    // Land reaches no further than the water's edge does: nothing of it under the controls.
    const PixelBox &box = chart.drawBox;
    canvas.FillPolygons(points, polygons, TCanvasRect{box.left, box.top, box.right, box.bottom});
}

// The water's edge as one list of lines in one colour.
std::vector<TCanvasLine> EdgeLines(const ChartLayout &chart, TColor colour)
{
    std::vector<TCanvasLine> lines;
    lines.reserve(chart.drawn.lines.size());
    for (const DrawnLine &line : chart.drawn.lines)
        lines.push_back({line.from.x, line.from.y, line.to.x, line.to.y, colour});
    return lines;
}

void DrawWaterEdge(TCanvas &canvas, const ChartLayout &chart, WaterEdge edge)
{
    if (AnswerOnTop(chart)) {
        // Quiet until the colours come, which draw the whole edge again.
        if (edge == WaterEdge::ColouredLater)
            return;
        canvas.Pen.Width = 1;
        canvas.Lines(EdgeLines(chart, QuietShoreColour));
        return;
    }
    canvas.Pen.Width = 4;
    canvas.Pen.Color = clBlue;
    if (edge == WaterEdge::ColouredLater) {
        canvas.LinesCoveredLater(EdgeLines(chart, clBlue));
    } else {
        for (const DrawnLine &line : chart.drawn.lines) {
            canvas.MoveTo(line.from.x, line.from.y);
            canvas.LineTo(line.to.x, line.to.y);
        }
    }
}

} // namespace

const TFont ChartTextFont = {
    .Name = "MS Sans Serif", .PixelHeight = 11, .Bold = false, .Color = clWhite};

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
    canvas.Font = ChartTextFont;
    canvas.Brush.Color = clNavy;
    canvas.TextOut(right + 2 * ScaleBarTick, left.y - canvas.TextHeight(bar.label) / 2, bar.label);
}

int ScaleBarRight(TCanvas &canvas, const ScaleBar &bar, const CoastPoint &left)
{
    canvas.Font = ChartTextFont;
    return left.x + bar.pixels + 2 * ScaleBarTick + canvas.TextWidth(bar.label);
}

void PlotBeachAngles()
{
    if (ShownChart != nullptr)
        PlotCoast(*ChartCanvas, *ShownChart);
}

void PlotBeachAnglesUnderColours()
{
    if (ShownChart != nullptr)
        PlotCoast(*ChartCanvas, *ShownChart, WaterEdge::ColouredLater);
}

void PlotCoast(TCanvas &canvas, const ChartLayout &chart, WaterEdge edge)
{
    FillLand(canvas, chart);
    DrawWaterEdge(canvas, chart, edge);

    canvas.Pen.Width = 2;
    canvas.Pen.Color = clYellow;
    DrawBeachLine(canvas, chart);
    DrawMarkers(canvas, chart);
    if (chart.scaleBar)
        DrawScaleBar(canvas, *chart.scaleBar, chart.scaleBarAt);
    if (chart.hubOnDisc)
        DrawCompassDisc(canvas, chart);
}
