#include "ChartDrawing.h"
#include "ChartLayout.h"
#include "CoastChart.h"
#include "CoastModel.h"
#include "TCanvas.h"

#include <cmath>
#include <cstdint>

namespace {

constexpr int LongStroke = 50;
constexpr int ShortStroke = 35;
constexpr int HubRadius = 6;

// The arrow's tips: the sine and cosine of the stored angle are taken, and the tip worked out,
// in extended precision; only the final truncation toward zero rounds. Double arithmetic puts
// several tips (at 240, 270 and 300 degrees) one pixel off.
CoastPoint Tip(const CoastPoint &centre, int length, double angle, int towards)
{
    const long double reach = static_cast<long double>(towards) * length;
    const long double sine = std::sin(static_cast<long double>(angle));
    const long double cosine = std::cos(static_cast<long double>(angle));
    return {static_cast<std::int32_t>(centre.x - reach * sine),
            static_cast<std::int32_t>(centre.y - reach * cosine)};
}

// Towards where the swell travels.
CoastPoint Head(const CoastPoint &centre, int length, double angle)
{
    return Tip(centre, length, angle, +1);
}

// Back towards where the swell comes from.
CoastPoint Tail(const CoastPoint &centre, int length, double angle)
{
    return Tip(centre, length, angle, -1);
}

void StrokeTo(TCanvas &canvas, const CoastPoint &from, const CoastPoint &to)
{
    canvas.MoveTo(from.x, from.y);
    canvas.LineTo(to.x, to.y);
}

// The arrow at the angle, magenta ahead and black behind, on its white hub.
void DrawArrow(TCanvas &canvas, const CoastPoint &centre, double angle)
{
    canvas.Pen.Color = clFuchsia;
    StrokeTo(canvas, centre, Head(centre, LongStroke, angle));
    canvas.Pen.Width = 3;
    StrokeTo(canvas, centre, Head(centre, ShortStroke, angle));
    canvas.Pen.Width = 1;

    canvas.Pen.Color = clBlack;
    StrokeTo(canvas, centre, Tail(centre, LongStroke, angle));
    canvas.Pen.Width = 3;
    StrokeTo(canvas, centre, Tail(centre, ShortStroke, angle));
    canvas.Pen.Width = 1;

    canvas.Pen.Color = clWhite;
    canvas.Brush.Color = clWhite;
    canvas.Ellipse(centre.x - HubRadius, centre.y - HubRadius, centre.x + HubRadius,
                   centre.y + HubRadius);
}

} // namespace

void DrawCompassDisc(TCanvas &canvas, const ChartLayout &chart)
{
    const CoastPoint centre = chart.hub;
    canvas.Pen.Color = clWhite;
    canvas.Pen.Width = 1;
    canvas.Brush.Color = clNavy;
    canvas.Ellipse(centre.x - CompassDiscRadius, centre.y - CompassDiscRadius,
                   centre.x + CompassDiscRadius, centre.y + CompassDiscRadius);
    DrawArrow(canvas, centre, SwellAngle);
}

void DrawSwellArrow()
{
    if (ShownChart != nullptr)
        DrawArrowLayer(*ChartCanvas, *ShownChart);
}

void DrawArrowLayer(TCanvas &canvas, const ChartLayout &chart)
{
    if (chart.hubOnDisc) {
        // The disc covers the last arrow: nothing of the map is rubbed out.
        DrawCompassDisc(canvas, chart);
        PreviousSwellAngle = SwellAngle;
        return;
    }
    // The arrow stands where it touches no coast: on the built-in coast, its usual place.
    const CoastPoint centre = chart.hub;
    const double previous = PreviousSwellAngle;
    const double angle = SwellAngle;

    // Rub out the last arrow in the background colour, the sea's or the land's where the arrow
    // stands on filled land. The first stroke keeps whatever width the last drawing left, which
    // is never narrower than the 1-pixel line it covers.
    canvas.Pen.Color = chart.hubOnLand ? LandColour : clNavy;
    StrokeTo(canvas, centre, Head(centre, LongStroke, previous));
    canvas.Pen.Width = 3;
    StrokeTo(canvas, centre, Head(centre, ShortStroke, previous));
    canvas.Pen.Width = 1;
    StrokeTo(canvas, centre, Tail(centre, LongStroke, previous));
    canvas.Pen.Width = 3;
    StrokeTo(canvas, centre, Tail(centre, ShortStroke, previous));
    canvas.Pen.Width = 1;

    DrawArrow(canvas, centre, angle);
    PreviousSwellAngle = angle;
}
