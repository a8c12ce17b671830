#include "LoadedChart.h"

#include <utility>

const LoadedChart *ChartCoast = nullptr;

namespace {

constexpr int Margin = 12;
// Each try that finds no place for the hub fits the coast this much smaller.
constexpr double ShrinkStep = 1.25;
constexpr int ShrinkTries = 16;

void PlaceSegments(LoadedChart &chart, const LoadedCoast &coast)
{
    const std::size_t n = coast.size();
    chart.from.resize(n);
    chart.to.resize(n);
    chart.points.resize(n);
    for (std::size_t i = 0; i < n; ++i) {
        const LoadedSegment &segment = coast.segments[i];
        chart.from[i] = chart.fit.ToPixel({segment.fromXY.x, segment.fromXY.y});
        chart.to[i] = chart.fit.ToPixel({segment.toXY.x, segment.toXY.y});
        chart.points[i] = chart.fit.ToPixel({segment.pointXY.x, segment.pointXY.y});
    }
}

// Each segment once in pixels, dropping those that draw on the pixel of the one before: the
// hub's clearance is checked against far fewer lines on a long coast.
std::vector<std::pair<CoastPoint, CoastPoint>> DistinctLines(const LoadedChart &chart)
{
    std::vector<std::pair<CoastPoint, CoastPoint>> lines;
    lines.reserve(chart.from.size());
    for (std::size_t i = 0; i < chart.from.size(); ++i) {
        if (!lines.empty() && chart.from[i] == chart.to[i] && lines.back().second == chart.from[i])
            continue;
        lines.emplace_back(chart.from[i], chart.to[i]);
    }
    return lines;
}

// The same fit, its metres per pixel grown by factor about the middle of the box.
ChartFit Shrunk(const ChartFit &fit, const PixelBox &box, double factor)
{
    const double middleX = (box.left + box.right - 1) / 2.0;
    const double middleY = (box.top + box.bottom - 1) / 2.0;
    const double east = fit.eastAtLeft + middleX * fit.metresPerPixel;
    const double north = fit.northAtTop - middleY * fit.metresPerPixel;
    ChartFit smaller;
    smaller.metresPerPixel = fit.metresPerPixel * factor;
    smaller.eastAtLeft = east - middleX * smaller.metresPerPixel;
    smaller.northAtTop = north + middleY * smaller.metresPerPixel;
    return smaller;
}

} // namespace

LoadedChart LayOutLoadedCoast(const LoadedCoast &coast, PixelBox chartArea)
{
    LoadedChart chart;
    chart.coast = &coast;
    const PixelBox coastArea{chartArea.left, chartArea.top, chartArea.right,
                             chartArea.bottom - ScaleBarStrip};

    std::vector<PlanePoint> corners;
    corners.reserve(2 * coast.size());
    for (const LoadedSegment &segment : coast.segments) {
        corners.push_back({segment.fromXY.x, segment.fromXY.y});
        corners.push_back({segment.toXY.x, segment.toXY.y});
    }
    chart.fit = FitNorthUp(corners, coastArea, Margin);
    for (int tries = 0;; ++tries) {
        PlaceSegments(chart, coast);
        const auto lines = DistinctLines(chart);
        if (const auto hub = PlaceHub(lines, coastArea, PreferredHub, HubClearance)) {
            chart.hub = *hub;
            break;
        }
        if (tries == ShrinkTries) {
            // A coast no smaller fit clears: the hub keeps its usual place.
            chart.hub = PreferredHub;
            break;
        }
        chart.fit = Shrunk(chart.fit, coastArea, ShrinkStep);
    }

    const int widest = (chartArea.right - chartArea.left - 2 * Margin) / 2;
    chart.scaleBar = ChooseScaleBar(chart.fit.metresPerPixel, widest);
    chart.scaleBarAt = {chartArea.left + Margin, chartArea.bottom - ScaleBarStrip / 2};
    return chart;
}
