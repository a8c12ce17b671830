#include "SwellWindowDiagram.h"

#include "HeightColour.h"
#include "TCanvas.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace {

constexpr TColor DiscColour = 0x402000; // a dark blue, darker than the chart's navy
constexpr TColor RingColour = 0x808080;
constexpr TColor HiddenColour = 0xA0A0A0;
constexpr TColor RoseColour = 0x704828; // a muted steel blue, behind the spokes
constexpr int TickLength = 4;

// The point `length` pixels from the centre toward a compass direction, north up.
CoastPoint Toward(CoastPoint centre, double direction, double length)
{
    const double radians = direction * std::numbers::pi / 180.0;
    return {centre.x + int(std::lround(length * std::sin(radians))),
            centre.y - int(std::lround(length * std::cos(radians)))};
}

void Line(TCanvas &canvas, CoastPoint from, CoastPoint to, TColor colour)
{
    canvas.Pen.Color = colour;
    canvas.MoveTo(from.x, from.y);
    canvas.LineTo(to.x, to.y);
}

// The rose as one star-shaped polygon round the centre: each sector an arc of its own radius,
// traced in steps of a few degrees.
void DrawRose(TCanvas &canvas, std::span<const double> rose, CoastPoint centre, int ring)
{
    const double largest = *std::max_element(rose.begin(), rose.end());
    if (!(largest > 0))
        return;
    constexpr int ArcSteps = 4;
    const double width = 360.0 / double(rose.size());
    std::vector<TCanvasPoint> points;
    for (std::size_t k = 0; k < rose.size(); ++k) {
        const double reach = (ring - 1) * rose[k] / largest;
        for (int step = 0; step <= ArcSteps; ++step) {
            const double direction = (double(k) - 0.5 + double(step) / ArcSteps) * width;
            const CoastPoint at = Toward(centre, direction, reach);
            points.push_back({at.x, at.y});
        }
    }
    canvas.Brush.Color = RoseColour;
    canvas.FillPolygon(points);
}

} // namespace

void DrawSwellWindowDiagram(TCanvas &canvas, const BeachWindow &window, CoastPoint centre,
                            int radius, double swellDirection, std::span<const double> rose)
{
    const int ring = radius - TickLength - 2;
    canvas.Pen.Width = 1;
    canvas.Pen.Color = DiscColour;
    canvas.Brush.Color = DiscColour;
    canvas.Ellipse(centre.x - radius, centre.y - radius, centre.x + radius, centre.y + radius);
    canvas.Pen.Color = RingColour;
    canvas.Brush.Color = DiscColour;
    canvas.Ellipse(centre.x - ring, centre.y - ring, centre.x + ring, centre.y + ring);
    if (!rose.empty())
        DrawRose(canvas, rose, centre, ring);

    const double largest =
        *std::max_element(window.shoreHeights.begin(), window.shoreHeights.end());
    std::vector<TCanvasLine> spokes;
    for (int direction = 0; direction < 360; ++direction) {
        const double height = window.shoreHeights[std::size_t(direction)];
        if (window.Open(direction)) {
            const CoastPoint tip = Toward(centre, direction, ring * height / largest);
            spokes.push_back({centre.x, centre.y, tip.x, tip.y, RatioColour(largest, height)});
        } else if (window.Sheltered(direction)) {
            const CoastPoint inner = Toward(centre, direction, ring - TickLength);
            const CoastPoint outer = Toward(centre, direction, ring);
            spokes.push_back({inner.x, inner.y, outer.x, outer.y, HiddenColour});
        }
    }
    canvas.Lines(spokes);

    Line(canvas, Toward(centre, window.bearing, ring + 1),
         Toward(centre, window.bearing, ring + 1 + TickLength), clWhite);
    Line(canvas, Toward(centre, swellDirection, ring), Toward(centre, swellDirection + 180, ring),
         clFuchsia);
}
