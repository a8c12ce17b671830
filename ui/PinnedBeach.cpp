#include "PinnedBeach.h"

#include "BeachSwellWindow.h"
#include "SwellWindowDiagram.h"
#include "TCanvas.h"

namespace {

constexpr int CornerMargin = 8;
constexpr int MarkRadius = 4;

} // namespace

std::optional<PinnedBeach> PinnedBeach::Of(const CoastRun &run, std::size_t id)
{
    for (std::size_t i = 0; i < run.coast.size(); ++i) {
        if (run.coast.segments[i].id == id) {
            PinnedBeach pinned;
            pinned.segment = i;
            return pinned;
        }
    }
    return std::nullopt;
}

CoastPoint PinnedBeach::Centre(const PixelBox &area)
{
    // Above the strip at the chart's foot, clear of the scale bar and the exposure view's key.
    return {area.right - Radius - CornerMargin,
            area.bottom - ScaleBarStrip - Radius - CornerMargin};
}

void PinnedBeach::Draw(TCanvas &canvas, const CoastRun &run, const ChartLayout &chart,
                       double direction, double seaWaveHeight, std::span<const double> rose)
{
    if (workedOutFor != seaWaveHeight) {
        window = SwellWindowOf(run.coast, *run.shelter, segment, seaWaveHeight);
        workedOutFor = seaWaveHeight;
    }
    DrawSwellWindowDiagram(canvas, window, Centre(chart.area), Radius, direction, rose);
    // The beach itself, marked where it lies on the chart.
    const CoastPoint at = chart.points[segment];
    canvas.Pen.Width = 1;
    canvas.Pen.Color = clFuchsia;
    canvas.Brush.Color = clWhite;
    canvas.Ellipse(at.x - MarkRadius, at.y - MarkRadius, at.x + MarkRadius, at.y + MarkRadius);
}
