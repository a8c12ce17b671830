#include "ExposureLegend.h"

#include "HeightColour.h"
#include "TCanvas.h"

#include <algorithm>

namespace {

constexpr int Gap = 4;

const TFont LegendFont = {
    .Name = "MS Sans Serif", .PixelHeight = 11, .Bold = false, .Color = clWhite};

int TextWidth(TCanvas &canvas, const std::string &text)
{
    canvas.Font = LegendFont;
    return canvas.TextWidth(text);
}

} // namespace

int ExposureLegendWidth(TCanvas &canvas, const std::string &title)
{
    return TextWidth(canvas, title) + 2 * Gap + TextWidth(canvas, "0%") + Gap + RampColumns + Gap +
           TextWidth(canvas, "100%");
}

PixelBox ExposureLegendBox(const ChartLayout &chart, TCanvas &canvas, int width)
{
    const PixelBox &area = chart.area;
    int left = std::max(area.left + ChartMargin, (area.left + area.right - width) / 2);
    // Clear of the scale bar and its label, which share the strip.
    if (chart.scaleBar)
        left = std::max(left, chart.scaleBarAt.x + chart.scaleBar->pixels + 6 +
                                  TextWidth(canvas, chart.scaleBar->label) + 4 * Gap);
    return {left, area.bottom - ScaleBarStrip, left + width, area.bottom};
}

CoastPoint ExposureRampStart(const PixelBox &box, TCanvas &canvas, const std::string &title)
{
    const int x = box.left + TextWidth(canvas, title) + 2 * Gap + TextWidth(canvas, "0%") + Gap;
    return {x, (box.top + box.bottom - RampHeight) / 2};
}

void DrawExposureLegend(TCanvas &canvas, const ChartLayout &chart, const std::string &title)
{
    const PixelBox box = ExposureLegendBox(chart, canvas, ExposureLegendWidth(canvas, title));
    const TColor brush = canvas.Brush.Color;
    canvas.Brush.Color = clNavy;
    canvas.Font = LegendFont;
    const int textTop = (box.top + box.bottom - canvas.TextHeight(title)) / 2;
    int x = box.left;
    canvas.TextOut(x, textTop, title);
    x += canvas.TextWidth(title) + 2 * Gap;
    canvas.TextOut(x, textTop, "0%");

    const CoastPoint ramp = ExposureRampStart(box, canvas, title);
    canvas.Pen.Width = 1;
    for (int column = 0; column < RampColumns; ++column) {
        canvas.Pen.Color = TColor(RatioColour(1.0, double(column) / (RampColumns - 1)));
        canvas.MoveTo(ramp.x + column, ramp.y);
        canvas.LineTo(ramp.x + column, ramp.y + RampHeight - 1);
    }
    canvas.Font = LegendFont;
    canvas.TextOut(ramp.x + RampColumns + Gap, textTop, "100%");
    canvas.Brush.Color = brush;
}
