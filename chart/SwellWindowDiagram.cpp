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

} // namespace

void DrawSwellWindowDiagram(TCanvas &canvas, const BeachWindow &window, CoastPoint centre,
                            int radius, double swellDirection)
{
    const int ring = radius - TickLength - 2;
    canvas.Pen.Width = 1;
    canvas.Pen.Color = DiscColour;
    canvas.Brush.Color = DiscColour;
    canvas.Ellipse(centre.x - radius, centre.y - radius, centre.x + radius, centre.y + radius);
    canvas.Pen.Color = RingColour;
    canvas.Brush.Color = DiscColour;
    canvas.Ellipse(centre.x - ring, centre.y - ring, centre.x + ring, centre.y + ring);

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
