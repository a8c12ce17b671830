// Prints where the window draws a coast file, for the real-window test to look at: first
// "facing DEGREES", where the direction slider starts, then "SEGMENT X Y" (client pixels) for each
// segment on the chart whose point no other segment's coloured stroke comes near, the longest on
// screen first. The window's client area is WIDTHxHEIGHT, or the window's own size.
//
// usage: coast-segment-points COAST-FILE [WIDTHxHEIGHT]

#include "ChartLayout.h"
#include "CoastRun.h"
#include "DirectionRange.h"
#include "SegmentDistance.h"
#include "WindowArrangement.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <sstream>
#include <vector>

namespace {

// No other segment's line comes this near the point: its 5-pixel stroke covers half that.
constexpr double Clear = 5;
// The point lies on its own segment's line up to rounding to whole pixels.
constexpr double OnItsLine = 1.5;

double PixelLength(const ChartLayout &chart, std::size_t i)
{
    return std::hypot(chart.to[i].x - chart.from[i].x, chart.to[i].y - chart.from[i].y);
}

bool StandsAlone(const ChartLayout &chart, std::size_t segment)
{
    const CoastPoint point = chart.points[segment];
    if (SquaredDistanceToSegment(point.x, point.y, chart.from[segment], chart.to[segment]) >
        OnItsLine * OnItsLine)
        return false;
    for (std::size_t i = 0; i < chart.from.size(); ++i)
        if (i != segment &&
            SquaredDistanceToSegment(point.x, point.y, chart.from[i], chart.to[i]) <= Clear * Clear)
            return false;
    return true;
}

bool OnTheChart(const ChartLayout &chart, const CoastPoint &point)
{
    return point.x >= chart.area.left && point.x < chart.area.right && point.y >= chart.area.top &&
           point.y < chart.area.bottom;
}

} // namespace

int main(int argc, char *argv[])
{
    ClientSize client = LayoutClientSize();
    if ((argc != 2 && argc != 3) ||
        (argc == 3 && std::sscanf(argv[2], "%dx%d", &client.width, &client.height) != 2)) {
        std::fputs("usage: coast-segment-points COAST-FILE [WIDTHxHEIGHT]\n", stderr);
        return 2;
    }
    CoastOptions options;
    options.read.path = argv[1];
    CoastRun run;
    std::string error;
    std::ostringstream skipped;
    if (!OpenCoastRun(options, run, error, skipped)) {
        std::fprintf(stderr, "coast-segment-points: %s\n", error.c_str());
        return 1;
    }
    const ChartedCoast charted = ChartedFileCoast(run.coast);
    const ChartLayout chart = FitCoast(charted, WindowChartArea(true, client));

    std::vector<double> lengths;
    for (const LoadedSegment &segment : run.coast.segments)
        lengths.push_back(segment.length);
    std::printf("facing %d\n", CoastFacing(run.coast.beachBearings, lengths));

    std::vector<std::size_t> alone;
    for (std::size_t i = 0; i < chart.points.size(); ++i)
        if (OnTheChart(chart, chart.points[i]) && StandsAlone(chart, i))
            alone.push_back(i);
    std::stable_sort(alone.begin(), alone.end(), [&chart](std::size_t a, std::size_t b) {
        return PixelLength(chart, a) > PixelLength(chart, b);
    });
    for (const std::size_t i : alone)
        std::printf("%zu %d %d\n", i, chart.points[i].x, chart.points[i].y);
    return 0;
}
