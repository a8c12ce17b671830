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

int SegmentNear(const ChartLayout &chart, int x, int y, double reach)
{
    int found = -1;
    double nearest = reach * reach;
    // Where two segments are as near, the later one is drawn on top and is the one seen.
    for (std::size_t i = 0; i < chart.from.size(); ++i) {
        const double distance2 = SquaredDistanceToSegment(x, y, chart.from[i], chart.to[i]);
        if (distance2 <= nearest) {
            nearest = distance2;
            found = static_cast<int>(i);
        }
    }
    return found;
}
