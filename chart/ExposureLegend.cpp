/*
 * Lays out and draws the strip at the chart's foot. A layout call measures text on the canvas and
 * fixes the key's box, ramp and bar in a KeyStrip, giving way in bar length, title and ramp
 * columns as room runs short; DrawKeyStrip then draws from that record. Both measure in
 * ChartTextFont, so the widths reserved are the widths drawn. The ramp's colours come from the
 * function stored in the strip, which the swell key takes from the coast itself.
 */
#include "ExposureLegend.h"

#include "ChartDrawing.h"
#include "HeightColour.h"
#include "NumberText.h"
#include "TCanvas.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>

namespace {

constexpr int Gap = 4;
// A bar shorter than this tells too little to be worth its place.
constexpr int ShortestBar = 16;

// Leaves ChartTextFont set on the canvas, so laying out a key changes the canvas although it draws
// nothing.
int TextWidth(TCanvas &canvas, const std::string &text)
{
    canvas.Font = ChartTextFont;
    return canvas.TextWidth(text);
}

// The title and the gap after it; nothing for no title.
int TitleWidth(TCanvas &canvas, const std::string &title)
{
    return title.empty() ? 0 : TextWidth(canvas, title) + 2 * Gap;
}

// Adds up the same pieces DrawKeyStrip places: title, low label, ramp and high label with their
// gaps. A change to one must be made in the other, or the key no longer fits its box.
int LegendWidth(TCanvas &canvas, const KeyStrip &strip)
{
    return TitleWidth(canvas, strip.title) + TextWidth(canvas, strip.low) + Gap +
           strip.rampColumns + Gap + TextWidth(canvas, strip.high);
}

// The first column right of the bar and its label where the key may start.
int PastBar(TCanvas &canvas, const ChartLayout &chart, const std::optional<ScaleBar> &bar)
{
    if (!bar)
        return chart.area.left + ChartMargin;
    return ScaleBarRight(canvas, *bar, chart.scaleBarAt) + 4 * Gap;
}

// The longest round bar, the layout's at most, whose label still leaves the key `width` pixels
// before `right`; none when even a short one does not.
std::optional<ScaleBar> BarLeaving(TCanvas &canvas, const ChartLayout &chart, int width, int right)
{
    // With right at 290 and a key 200 wide, the bar with its label must end at column 74 or
    // before: 74 + 16 + 200 = 290.
    std::optional<ScaleBar> bar = chart.scaleBar;
    while (bar) {
        if (PastBar(canvas, chart, bar) + width <= right)
            return bar;
        const ScaleBar shorter = ChooseScaleBar(chart.view.metresPerPixel, bar->pixels - 1);
        // A new bar that is no shorter would keep the loop going for ever, so it ends the search.
        // ShortestBar limits the shortened bars alone: the layout's own is tried whatever its
        // length.
        if (shorter.pixels >= bar->pixels || shorter.pixels < ShortestBar)
            break;
        bar = shorter;
    }
    return std::nullopt;
}

// The key laid out with the first of its titles and widths that leaves room for a scale bar.
KeyStrip LayOutKey(const ChartLayout &chart, TCanvas &canvas, KeyStrip strip,
                   const std::string &full, const std::string &brief)
{
    const PixelBox &area = chart.area;
    const int right = area.right - ChartMargin;
    struct Key
    {
        const std::string &title;
        int columns;
    };
    const std::array keys = {Key{full, FullRampColumns}, Key{brief, FullRampColumns},
                             Key{brief, NarrowRampColumns}};
    for (const Key &key : keys) {
        strip.title = key.title;
        strip.rampColumns = key.columns;
        strip.scaleBar = BarLeaving(canvas, chart, LegendWidth(canvas, strip), right);
        // A chart without a scale bar takes the first key at once, as there is no bar to make room
        // for. Otherwise the next key is tried only when no bar fits beside this one.
        if (!chart.scaleBar || strip.scaleBar)
            break;
    }
    // A chart too narrow for a bar beside the smallest key has the key alone.
    const int width = LegendWidth(canvas, strip);
    // The key goes in the middle unless the left margin or the bar's end pushes it right. In an
    // area from 0 to 600, a key 200 wide starts at 200 if the bar is clear of that.
    const int left = std::max({area.left + ChartMargin, (area.left + area.right - width) / 2,
                               PastBar(canvas, chart, strip.scaleBar)});
    strip.legend = {left, area.bottom - ScaleBarStrip, left + width, area.bottom};
    strip.ramp = {left + TitleWidth(canvas, strip.title) + TextWidth(canvas, strip.low) + Gap,
                  (strip.legend.top + strip.legend.bottom - RampHeight) / 2};
    return strip;
}

} // namespace

KeyStrip LayOutExposureStrip(const ChartLayout &chart, TCanvas &canvas,
                             const std::string &threshold, const std::string &unit)
{
    const std::string value = threshold + (unit.empty() ? "" : " " + unit);
    KeyStrip strip;
    strip.low = "0%";
    strip.high = "100%";
    strip.largest = 1.0;
    strip.colour = RatioColour;
    return LayOutKey(chart, canvas, strip, "Time \u2265 " + value, "\u2265 " + value);
}

KeyStrip LayOutSwellStrip(const ChartLayout &chart, TCanvas &canvas, double largest)
{
    KeyStrip strip;
    strip.low = "0";
    strip.high = KeyHeightText(largest);
    strip.largest = largest;
    // Reads the coast through the layout, so the layout must hold one.
    strip.colour = chart.coast->colour;
    return LayOutKey(chart, canvas, strip, "Shore height", "");
}

std::string KeyHeightText(double height)
{
    return FixedText(height, 2) + " " + ShoreHeightUnit;
}

double RampShare(const KeyStrip &strip, int column)
{
    // Dividing by one less than the columns makes the last column exactly 1: column 50 of 101 and
    // column 25 of 51 both give 0.5. The strip must be laid out first, as a default one has 0
    // columns.
    return double(column) / (strip.rampColumns - 1);
}

double RampValue(const KeyStrip &strip, int column)
{
    return strip.largest * RampShare(strip, column);
}

ColourValue RampColour(const KeyStrip &strip, int column)
{
    return strip.colour(strip.largest, RampValue(strip, column));
}

namespace {

void WipeStrip(TCanvas &canvas, const ChartLayout &chart)
{
    const PixelBox &area = chart.area;
    const int top = area.bottom - ScaleBarStrip;
    const TColor brush = canvas.Brush.Color;
    canvas.Brush.Color = clNavy;
    const TCanvasPoint corners[] = {
        {area.left, top}, {area.right, top}, {area.right, area.bottom}, {area.left, area.bottom}};
    canvas.FillPolygon(corners);
    canvas.Brush.Color = brush;
}

} // namespace

void DrawPlainStrip(TCanvas &canvas, const ChartLayout &chart)
{
    WipeStrip(canvas, chart);
    if (chart.scaleBar)
        DrawScaleBar(canvas, *chart.scaleBar, chart.scaleBarAt);
}

void DrawKeyStrip(TCanvas &canvas, const ChartLayout &chart, const KeyStrip &strip)
{
    WipeStrip(canvas, chart);
    // The strip's own bar, which may be shorter than the layout's or absent.
    if (strip.scaleBar)
        DrawScaleBar(canvas, *strip.scaleBar, chart.scaleBarAt);
    const TColor brush = canvas.Brush.Color;
    canvas.Brush.Color = clNavy;
    canvas.Font = ChartTextFont;
    const PixelBox &box = strip.legend;
    const int textTop = (box.top + box.bottom - canvas.TextHeight(strip.low)) / 2;
    if (!strip.title.empty())
        canvas.TextOut(box.left, textTop, strip.title);
    canvas.TextOut(strip.ramp.x - Gap - canvas.TextWidth(strip.low), textTop, strip.low);
    canvas.Pen.Width = 1;
    for (int column = 0; column < strip.rampColumns; ++column) {
        canvas.Pen.Color = TColor(RampColour(strip, column));
        canvas.MoveTo(strip.ramp.x + column, strip.ramp.y);
        canvas.LineTo(strip.ramp.x + column, strip.ramp.y + RampHeight - 1);
    }
    canvas.Font = ChartTextFont;
    canvas.TextOut(strip.ramp.x + strip.rampColumns + Gap, textTop, strip.high);
    canvas.Brush.Color = brush;
}
