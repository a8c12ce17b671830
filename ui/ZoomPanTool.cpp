/*
 * Turns wheel, pinch, drag and key input into a zoom factor or a pixel shift of the chart's shown
 * view. What reaches the chart ends in Changed, which runs viewChanged only when the chart reports
 * a change.
 */
#include "ZoomPanTool.h"

#include "ChartZoom.h"
#include "LayeredChart.h"

#include <cmath>
#include <utility>

// The chart is held by reference, so it must outlive the tool.
ZoomPanTool::ZoomPanTool(LayeredChart &chart, std::function<void()> viewChanged)
    : chart(chart), viewChanged(std::move(viewChanged))
{
}

bool ZoomPanTool::Wheel(int x, int y, double notches)
{
    // Notches multiply: 2 give 1.5625, -1 gives 0.8 and 0 gives 1.
    return ZoomAbout(x, y, std::pow(NotchZoom, notches));
}

bool ZoomPanTool::Pinch(int x, int y, double scale)
{
    return ZoomAbout(x, y, scale);
}

bool ZoomPanTool::DoubleClick(int x, int y)
{
    return ZoomAbout(x, y, DoubleClickZoom);
}

bool ZoomPanTool::Drag(int dx, int dy)
{
    return Pan(dx, dy);
}

bool ZoomPanTool::Key(ChartKey key)
{
    switch (key) {
    case ChartKey::Left:
        // The map moves against the arrow, so Left uncovers what lies further left.
        return Pan(KeyPan, 0);
    case ChartKey::Right:
        return Pan(-KeyPan, 0);
    case ChartKey::Up:
        return Pan(0, KeyPan);
    case ChartKey::Down:
        return Pan(0, -KeyPan);
    case ChartKey::ZoomIn:
        return ZoomAboutMiddle(KeyZoom);
    case ChartKey::ZoomOut:
        return ZoomAboutMiddle(1 / KeyZoom);
    case ChartKey::Fit:
        return Changed(chart.Whole());
    case ChartKey::Escape:
        return false;
    }
    return false;
}

bool ZoomPanTool::ZoomAbout(double x, double y, double factor)
{
    const ZoomLimits limits{chart.WholeView().metresPerPixel, ClosestMetresPerPixel};
    // The leading :: picks the free function, which this member's name would otherwise hide.
    return Changed(chart.Through(::ZoomAbout(chart.ShownView(), x, y, factor, limits)));
}

bool ZoomPanTool::ZoomAboutMiddle(double factor)
{
    const PixelBox &box = chart.ShownView().box;
    return ZoomAbout((box.left + box.right - 1) / 2.0, (box.top + box.bottom - 1) / 2.0, factor);
}

bool ZoomPanTool::Pan(int dx, int dy)
{
    if (dx == 0 && dy == 0)
        return false;
    return Changed(chart.Through(PanBy(chart.ShownView(), dx, dy)));
}

bool ZoomPanTool::Changed(bool changed)
{
    if (changed)
        viewChanged();
    return changed;
}
