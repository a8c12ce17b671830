#include "ExposureLegend.h"

#include "ChartDrawing.h"
#include "HeightColour.h"
#include "TCanvas.h"

#include <algorithm>
#include <array>

namespace {

constexpr int Gap = 4;
// A bar shorter than this tells too little to be worth its place.
constexpr int ShortestBar = 16;

int TextWidth(TCanvas &canvas, const std::string &text)
{
    canvas.Font = ChartTextFont;
    return canvas.TextWidth(text);
}

int LegendWidth(TCanvas &canvas, const std::string &title, int columns)
{
    return TextWidth(canvas, title) + 2 * Gap + TextWidth(canvas, "0%") + Gap + columns + Gap +
           TextWidth(canvas, "100%");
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
    std::optional<ScaleBar> bar = chart.scaleBar;
    while (bar) {
        if (PastBar(canvas, chart, bar) + width <= right)
            return bar;
        const ScaleBar shorter = ChooseScaleBar(chart.view.metresPerPixel, bar->pixels - 1);
        if (shorter.pixels >= bar->pixels || shorter.pixels < ShortestBar)
            break;
        bar = shorter;
    }
    return std::nullopt;
}

} // namespace

ExposureStrip LayOutExposureStrip(const ChartLayout &chart, TCanvas &canvas,
                                  const std::string &threshold)
{
    const PixelBox &area = chart.area;
    const int right = area.right - ChartMargin;
    const std::string full = "Time \u2265 " + threshold + " m";
    const std::string brief = "\u2265 " + threshold + " m";
    struct Key
    {
        const std::string &title;
        int columns;
    };
    const std::array keys = {Key{full, FullRampColumns}, Key{brief, FullRampColumns},
                             Key{brief, NarrowRampColumns}};
    ExposureStrip strip;
    for (const Key &key : keys) {
        const int width = LegendWidth(canvas, key.title, key.columns);
        strip.title = key.title;
        strip.rampColumns = key.columns;
        strip.scaleBar = BarLeaving(canvas, chart, width, right);
        if (!chart.scaleBar || strip.scaleBar)
            break;
    }
    // A chart too narrow for a bar beside the smallest key has the key alone.
    const int width = LegendWidth(canvas, strip.title, strip.rampColumns);
    const int left = std::max({area.left + ChartMargin, (area.left + area.right - width) / 2,
                               PastBar(canvas, chart, strip.scaleBar)});
    strip.legend = {left, area.bottom - ScaleBarStrip, left + width, area.bottom};
    strip.ramp = {left + TextWidth(canvas, strip.title) + 2 * Gap + TextWidth(canvas, "0%") + Gap,
                  (strip.legend.top + strip.legend.bottom - RampHeight) / 2};
    return strip;
}

double RampShare(const ExposureStrip &strip, int column)
{
    return double(column) / (strip.rampColumns - 1);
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

void DrawExposureStrip(TCanvas &canvas, const ChartLayout &chart, const ExposureStrip &strip)
{
    WipeStrip(canvas, chart);
    if (strip.scaleBar)
        DrawScaleBar(canvas, *strip.scaleBar, chart.scaleBarAt);
    const TColor brush = canvas.Brush.Color;
    canvas.Brush.Color = clNavy;
    canvas.Font = ChartTextFont;
    const PixelBox &box = strip.legend;
    const int textTop = (box.top + box.bottom - canvas.TextHeight(strip.title)) / 2;
    canvas.TextOut(box.left, textTop, strip.title);
    canvas.TextOut(box.left + canvas.TextWidth(strip.title) + 2 * Gap, textTop, "0%");
    canvas.Pen.Width = 1;
    for (int column = 0; column < strip.rampColumns; ++column) {
        canvas.Pen.Color = TColor(RatioColour(1.0, RampShare(strip, column)));
        canvas.MoveTo(strip.ramp.x + column, strip.ramp.y);
        canvas.LineTo(strip.ramp.x + column, strip.ramp.y + RampHeight - 1);
    }
    canvas.Font = ChartTextFont;
    canvas.TextOut(strip.ramp.x + strip.rampColumns + Gap, textTop, "100%");
    canvas.Brush.Color = brush;
}
