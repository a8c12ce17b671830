#include "ExposureLegend.h"

#include "HeightColour.h"
#include "TCanvas.h"

#include <algorithm>

namespace {

constexpr int RampWidth = 161; // a column for every share from 0 to 1 in steps of 1/160
constexpr int RampHeight = 10;
constexpr int Padding = 6;
constexpr int TextHeight = 13;
constexpr int PanelWidth = RampWidth + 2 * Padding;
constexpr int PanelHeight = Padding + TextHeight + 4 + RampHeight + 2 + TextHeight + Padding;

const TFont LegendFont = {
    .Name = "MS Sans Serif", .PixelHeight = 11, .Bold = false, .Color = clWhite};

} // namespace

PixelBox ExposureLegendBox(const ChartLayout &chart)
{
    const int right = chart.area.right - ChartMargin;
    const int top = chart.area.top + ChartMargin;
    return {right - PanelWidth, top, right, top + PanelHeight};
}

void DrawExposureLegend(TCanvas &canvas, const ChartLayout &chart, const std::string &title)
{
    const PixelBox box = ExposureLegendBox(chart);
    const TColor brush = canvas.Brush.Color;
    canvas.Brush.Color = clNavy;
    const TCanvasPoint corners[] = {
        {box.left, box.top}, {box.right, box.top}, {box.right, box.bottom}, {box.left, box.bottom}};
    canvas.FillPolygon(corners);

    canvas.Font = LegendFont;
    const int left = box.left + Padding;
    canvas.TextOut(left, box.top + Padding, title);

    const int rampTop = box.top + Padding + TextHeight + 4;
    canvas.Pen.Width = 1;
    for (int x = 0; x < RampWidth; ++x) {
        canvas.Pen.Color = TColor(RatioColour(1.0, double(x) / (RampWidth - 1)));
        canvas.MoveTo(left + x, rampTop);
        canvas.LineTo(left + x, rampTop + RampHeight - 1);
    }

    const int labelTop = rampTop + RampHeight + 2;
    const std::pair<int, const char *> labels[] = {{0, "0%"}, {50, "50%"}, {100, "100%"}};
    for (const auto &[percent, text] : labels) {
        const int width = canvas.TextWidth(text);
        const int middle = left + (RampWidth - 1) * percent / 100;
        const int at = std::clamp(middle - width / 2, left, left + RampWidth - width);
        canvas.TextOut(at, labelTop, text);
    }
    canvas.Brush.Color = brush;
}
