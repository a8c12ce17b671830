/*
 * Zooms and pans start from the shown view, derive a new one and apply it only if its centre or
 * scale differs. A false result therefore tells the caller that no redraw is needed.
 */
#include "WindowZoom.h"

#include "ChartZoom.h"
#include "CoastInWindow.h"

namespace {

bool Through(const ChartView &view, const ChartView &shown)
{
    if (view.centre.x == shown.centre.x && view.centre.y == shown.centre.y &&
        view.metresPerPixel == shown.metresPerPixel)
        return false;
    return ShowWindowCoastThrough(view);
}

} // namespace

bool ZoomWindowCoastAbout(int x, int y, double factor)
{
    const auto views = WindowCoastViews();
    if (!views)
        return false;
    const ZoomLimits limits{views->whole.metresPerPixel, ClosestMetresPerPixel};
    return Through(ZoomAbout(views->shown, x, y, factor, limits), views->shown);
}

bool ZoomWindowCoastAboutMiddle(double factor)
{
    const auto views = WindowCoastViews();
    if (!views)
        return false;
    // The box's right and bottom lie one past its last pixel, so one from 0 to 800 has its middle
    // at 399.5.
    const PixelBox &box = views->shown.box;
    const ZoomLimits limits{views->whole.metresPerPixel, ClosestMetresPerPixel};
    return Through(ZoomAbout(views->shown, (box.left + box.right - 1) / 2.0,
                             (box.top + box.bottom - 1) / 2.0, factor, limits),
                   views->shown);
}

bool PanWindowCoast(int dx, int dy)
{
    const auto views = WindowCoastViews();
    if (!views || (dx == 0 && dy == 0))
        return false;
    return Through(PanBy(views->shown, dx, dy), views->shown);
}

bool FitWindowCoast()
{
    // Without a coast's views the && stops before the whole view is asked for.
    return WindowCoastViews() && ShowWindowCoastWhole();
}
