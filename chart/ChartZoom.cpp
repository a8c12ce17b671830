/*
 * Each function returns a changed copy of the view it is given, which stays as it was. Plane y
 * runs up while pixel y runs down, so the y terms carry the opposite sign to the x terms
 * throughout.
 */
#include "ChartZoom.h"

#include <algorithm>

namespace {

double MiddleX(const PixelBox &box)
{
    return (box.left + box.right - 1) / 2.0;
}

double MiddleY(const PixelBox &box)
{
    return (box.top + box.bottom - 1) / 2.0;
}

} // namespace

LocalXY ToPlane(const ChartView &view, double x, double y)
{
    return {view.centre.x + (x - MiddleX(view.box)) * view.metresPerPixel,
            view.centre.y - (y - MiddleY(view.box)) * view.metresPerPixel};
}

ChartView ZoomAbout(const ChartView &view, double x, double y, double factor,
                    const ZoomLimits &limits)
{
    // Negated so that a NaN factor, like zero or a negative one, leaves the view unchanged.
    if (!(factor > 0))
        return view;
    // std::clamp needs its lower bound no higher than its upper: with widest 0.5 and closest 1,
    // both become 0.5.
    const double closest = std::min(limits.closest, limits.widest);
    const double scale = std::clamp(view.metresPerPixel / factor, closest, limits.widest);
    const LocalXY under = ToPlane(view, x, y);
    ChartView zoomed = view;
    zoomed.metresPerPixel = scale;
    zoomed.centre = {under.x - (x - MiddleX(view.box)) * scale,
                     under.y + (y - MiddleY(view.box)) * scale};
    return zoomed;
}

ChartView PanBy(const ChartView &view, int dx, int dy)
{
    ChartView moved = view;
    // Dragging 10 pixels right at 2 units a pixel moves the centre 20 units left.
    moved.centre = {view.centre.x - dx * view.metresPerPixel,
                    view.centre.y + dy * view.metresPerPixel};
    return moved;
}

ChartView InBox(const ChartView &view, PixelBox box)
{
    ChartView placed = view;
    placed.box = box;
    return placed;
}
