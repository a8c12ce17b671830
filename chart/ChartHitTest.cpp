#include "ChartDrawing.h"
#include "CoastChart.h"
#include "SegmentDistance.h"

namespace {

// Half the coloured water's edge (5 pixels wide), and a pixel more so the pointer need not be
// exactly on a line two or three pixels wide to read it.
constexpr double Reach = 3.5;

} // namespace

int SegmentAt(int x, int y)
{
    return ShownChart != nullptr ? SegmentNear(*ShownChart, x, y, Reach) : -1;
}

SegmentsUnder SegmentsAt(int x, int y)
{
    if (ShownChart == nullptr)
        return {};
    return HighestSegmentNear(*ShownChart, x, y, Reach);
}

int SegmentNear(const ChartLayout &chart, int x, int y, double reach)
{
    return HighestSegmentNear(chart, x, y, reach).segment;
}

SegmentsUnder HighestSegmentNear(const ChartLayout &chart, int x, int y, double reach)
{
    const std::vector<DrawnLine> &lines = chart.drawn.lines;
    std::size_t found = lines.size();
    double nearest = reach * reach;
    // Where two lines are as near, the later one is drawn on top and is the one seen.
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const double distance2 = SquaredDistanceToSegment(x, y, lines[i].from, lines[i].to);
        if (distance2 <= nearest) {
            nearest = distance2;
            found = i;
        }
    }
    if (found == lines.size())
        return {};
    const std::size_t end =
        found + 1 < lines.size() ? lines[found + 1].firstSegment : chart.drawn.segments.size();
    const int sharing = static_cast<int>(end - lines[found].firstSegment);
    if (sharing == 1)
        return {static_cast<int>(chart.drawn.segments[lines[found].firstSegment]), 1};
    const ShoreTables tables = chart.coast->tables();
    return {static_cast<int>(HighestSegment(chart.drawn, found, tables.shoreHeights)), sharing};
}
