#include "ChartDrawing.h"
#include "CoastChart.h"
#include "TCanvas.h"

#include <vector>

void ColourShoreline()
{
    if (ShownChart != nullptr)
        ColourCoast(*ChartCanvas, *ShownChart);
}

namespace {

void ColourLines(TCanvas &canvas, const ChartLayout &chart, int width)
{
    const ChartedCoast &coast = *chart.coast;
    const ShoreTables tables = coast.tables();
    const std::vector<DrawnLine> &drawn = chart.drawn.lines;
    std::vector<TCanvasLine> lines(drawn.size());
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // Segments sharing a pixel show the highest of them: a beach the swell reaches is not
        // lost among sheltered neighbours.
        const std::uint32_t segment = HighestSegment(chart.drawn, i, tables.shoreHeights);
        lines[i] = {drawn[i].from.x, drawn[i].from.y, drawn[i].to.x, drawn[i].to.y,
                    coast.colour(tables.maxShoreHeight, tables.shoreHeights[segment])};
    }
    canvas.Pen.Width = width;
    canvas.Lines(lines);
    if (chart.hubOnDisc)
        DrawCompassDisc(canvas, chart);
}

// The water's edge with the answer on top. The quiet lines are rubbed out as wide as a beach is
// drawn before each colouring, so a beach that has gone quiet leaves nothing of its wide stroke
// behind, and the drawing is the same whatever colours came before (a beach's own stroke needs no
// rubbing out: it is drawn again whole, last). Each pass draws the one list of lines, leaving out
// those of the other pass, so the canvas keeps their runs from one colouring to the next.
void ColourAnswerOnTop(TCanvas &canvas, const ChartLayout &chart)
{
    const ChartedCoast &coast = *chart.coast;
    const ShoreTables tables = coast.tables();
    const std::vector<DrawnLine> &drawn = chart.drawn.lines;
    std::vector<TCanvasLine> rubOut(drawn.size());
    std::vector<TCanvasLine> quiet(drawn.size());
    std::vector<TCanvasLine> reached(drawn.size());
    for (std::size_t i = 0; i < drawn.size(); ++i) {
        const TCanvasLine line{drawn[i].from.x, drawn[i].from.y, drawn[i].to.x, drawn[i].to.y,
                               clNavy};
        const double height =
            tables.shoreHeights[HighestSegment(chart.drawn, i, tables.shoreHeights)];
        const bool wave = height > 0;
        rubOut[i] = quiet[i] = reached[i] = line;
        rubOut[i].Color = wave ? clNone : clNavy;
        quiet[i].Color = wave ? clNone : QuietShoreColour;
        reached[i].Color = wave ? coast.colour(tables.maxShoreHeight, height) : clNone;
    }
    canvas.Pen.Width = ReachedShoreWidth;
    canvas.Lines(rubOut);
    canvas.Pen.Width = 1;
    canvas.Lines(quiet);
    canvas.Pen.Width = ReachedShoreWidth;
    canvas.Lines(reached);
    if (chart.hubOnDisc)
        DrawCompassDisc(canvas, chart);
}

} // namespace

void ColourCoast(TCanvas &canvas, const ChartLayout &chart)
{
    if (chart.coast->style == ShoreStyle::AnswerOnTop) {
        ColourAnswerOnTop(canvas, chart);
        return;
    }
    // One pixel wider than the plotted water's edge, so the colours cover it completely.
    ColourLines(canvas, chart, 5);
}

void ColourRays(TCanvas &canvas, const ChartLayout &chart)
{
    ColourLines(canvas, chart, 1);
}
