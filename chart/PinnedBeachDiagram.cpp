#include "PinnedBeachDiagram.h"

#include "SwellWindowDiagram.h"
#include "TCanvas.h"

namespace {

constexpr int CornerMargin = 8;
constexpr int MarkRadius = 4;

} // namespace

CoastPoint PinnedDiagramCentre(const PixelBox &area)
{
    return {area.right - PinnedDiagramRadius - CornerMargin,
            area.bottom - ScaleBarStrip - PinnedDiagramRadius - CornerMargin};
}

void DrawPinnedBeachDiagram(TCanvas &canvas, const ChartLayout &chart, const PinnedDiagram &pinned,
                            double direction)
{
    DrawSwellWindowDiagram(canvas, pinned.window, PinnedDiagramCentre(chart.area),
                           PinnedDiagramRadius, direction, pinned.rose);
    const CoastPoint at = chart.points[pinned.segment];
    // A beach zoomed or panned out of the chart has no mark: nothing of the map outside it.
    const PixelBox &box = chart.drawBox;
    if (at.x - MarkRadius < box.left || at.x + MarkRadius > box.right ||
        at.y - MarkRadius < box.top || at.y + MarkRadius > box.bottom)
        return;
    canvas.Pen.Width = 1;
    canvas.Pen.Color = clFuchsia;
    canvas.Brush.Color = clWhite;
    canvas.Ellipse(at.x - MarkRadius, at.y - MarkRadius, at.x + MarkRadius, at.y + MarkRadius);
}
