#include "ChartLayout.h"

#include "ChartZoom.h"

#include <algorithm>
#include <utility>

namespace {

// Each try that finds no place for the hub shows the coast this much smaller.
constexpr double ShrinkStep = 1.25;
constexpr int ShrinkTries = 16;

// Each segment once in pixels, dropping those that draw on the pixel of the one before: the
// hub's clearance is checked against far fewer lines on a long coast.
std::vector<std::pair<CoastPoint, CoastPoint>> DistinctLines(const ChartLayout &chart)
{
    std::vector<std::pair<CoastPoint, CoastPoint>> lines;
    lines.reserve(chart.drawn.lines.size());
    for (const DrawnLine &line : chart.drawn.lines) {
        if (!lines.empty() && line.from == line.to && lines.back().second == line.from)
            continue;
        lines.emplace_back(line.from, line.to);
    }
    return lines;
}

// The widest pen a segment is drawn with reaches this far from its line.
constexpr int StrokeReach = 3;

bool Reaches(const CoastPoint &from, const CoastPoint &to, const PixelBox &box)
{
    return std::max(from.x, to.x) + StrokeReach >= box.left &&
           std::min(from.x, to.x) - StrokeReach < box.right &&
           std::max(from.y, to.y) + StrokeReach >= box.top &&
           std::min(from.y, to.y) - StrokeReach < box.bottom;
}

void PlaceSegments(ChartLayout &chart)
{
    const ChartedCoast &coast = *chart.coast;
    const std::size_t n = coast.size();
    chart.from.resize(n);
    chart.to.resize(n);
    chart.points.resize(n);
    chart.view.ToPixels(coast.to, chart.to);
    chart.view.ToPixels(coast.points, chart.points);
    // Along a chain each segment starts where the last one ended: that end is placed already.
    for (std::size_t i = 0; i < n; ++i)
        chart.from[i] = i > 0 && coast.from[i] == coast.to[i - 1]
                            ? chart.to[i - 1]
                            : chart.view.ToPixel(coast.from[i]);
    // The built-in coast is drawn whole wherever its pixels fall, as its table has always been.
    constexpr int Everywhere = 1 << 24;
    chart.drawBox = chart.coast->keptInChart
                        ? CoastBox(chart.area)
                        : PixelBox{-Everywhere, -Everywhere, Everywhere, Everywhere};
    chart.inView.clear();
    chart.inView.reserve(n);
    for (std::size_t i = 0; i < n; ++i)
        if (Reaches(chart.from[i], chart.to[i], chart.drawBox))
            chart.inView.push_back(static_cast<std::uint32_t>(i));
    chart.drawn = GatherLines(chart.from, chart.to, chart.inView, chart.drawBox);
}

// The lower left corner, where the built-in coast has its compass.
CoastPoint DiscCentre(const PixelBox &box)
{
    const int inset = ChartMargin + CompassDiscRadius;
    return {box.left + inset, box.bottom - 1 - inset};
}

std::optional<CoastPoint> FindHub(const ChartLayout &chart)
{
    return PlaceHub(DistinctLines(chart), chart.view.box, PreferredHub, HubClearance);
}

void PlaceHubOnLand(ChartLayout &chart)
{
    chart.hubOnLand = !chart.hubOnDisc && !chart.coast->land.empty() &&
                      OnLand(chart.coast->land, ToPlane(chart.view, chart.hub.x, chart.hub.y));
}

void PlaceScaleBar(ChartLayout &chart)
{
    if (!chart.coast->oneScale)
        return;
    const PixelBox &area = chart.area;
    const int widest = (area.right - area.left - 2 * ChartMargin) / 2;
    chart.scaleBar = ChooseScaleBar(chart.view.metresPerPixel, widest);
    chart.scaleBarAt = {area.left + ChartMargin, area.bottom - ScaleBarStrip / 2};
}

} // namespace

PixelBox CoastBox(PixelBox chartArea)
{
    return {chartArea.left, chartArea.top, chartArea.right, chartArea.bottom - ScaleBarStrip};
}

ChartLayout LayOutCoast(const ChartedCoast &coast, const ChartView &view, PixelBox chartArea)
{
    ChartLayout chart;
    chart.coast = &coast;
    chart.view = view;
    chart.area = chartArea;
    PlaceSegments(chart);
    if (const auto hub = FindHub(chart)) {
        chart.hub = *hub;
    } else {
        chart.hub = DiscCentre(chart.view.box);
        chart.hubOnDisc = true;
    }
    PlaceHubOnLand(chart);
    PlaceScaleBar(chart);
    return chart;
}

ChartLayout FitCoast(const ChartedCoast &coast, PixelBox chartArea)
{
    std::vector<LocalXY> corners;
    corners.reserve(2 * coast.size());
    corners.insert(corners.end(), coast.from.begin(), coast.from.end());
    corners.insert(corners.end(), coast.to.begin(), coast.to.end());

    ChartLayout chart;
    chart.coast = &coast;
    chart.area = chartArea;
    chart.view = FitNorthUp(corners, CoastBox(chartArea), ChartMargin);
    for (int tries = 0;; ++tries) {
        PlaceSegments(chart);
        if (const auto hub = FindHub(chart)) {
            chart.hub = *hub;
            break;
        }
        if (tries == ShrinkTries) {
            // A coast no smaller view clears: the hub keeps its usual place.
            chart.hub = PreferredHub;
            break;
        }
        chart.view.metresPerPixel *= ShrinkStep;
    }
    PlaceHubOnLand(chart);
    PlaceScaleBar(chart);
    return chart;
}

ChartLayout LayOutShowing(const ChartedCoast &coast, std::span<const LocalXY> outline,
                          PixelBox chartArea)
{
    return LayOutCoast(coast, FitNorthUp(outline, CoastBox(chartArea), 0), chartArea);
}
