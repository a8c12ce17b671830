#include "PinnedBeachDiagram.h"

#include "ChartDrawing.h"
#include "ExposureLegend.h"
#include "NumberText.h"
#include "SwellWindowDiagram.h"
#include "TCanvas.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <utility>

namespace {

constexpr int CornerMargin = 8;
constexpr int CardPadding = 6;
constexpr int MarkRadius = 4;
constexpr TColor CardColour = 0x402000; // the disc's own dark blue

std::string Arc(int first, int last)
{
    return first == last ? std::to_string(first) + "\u00B0"
                         : std::to_string(first) + "\u2013" + std::to_string(last) + "\u00B0";
}

} // namespace

std::string OpenArcsText(const BeachWindow &window)
{
    std::vector<std::pair<int, int>> arcs;
    for (int d = 0; d < 360; ++d) {
        if (!window.Open(d))
            continue;
        if (!arcs.empty() && arcs.back().second == d - 1)
            arcs.back().second = d;
        else
            arcs.emplace_back(d, d);
    }
    if (arcs.empty())
        return "no open direction";
    if (arcs.size() == 1 && arcs.front() == std::pair(0, 359))
        return "open all round";
    // An arc ending at 359 and one starting at 0 are one arc across north.
    if (arcs.size() > 1 && arcs.front().first == 0 && arcs.back().second == 359) {
        arcs.front().first = arcs.back().first;
        arcs.pop_back();
    }
    std::string text = "open ";
    for (std::size_t i = 0; i < arcs.size(); ++i)
        text += (i > 0 ? ", " : "") + Arc(arcs[i].first, arcs[i].second);
    return text;
}

std::vector<std::string> PinnedFigureLines(const PinnedDiagram &pinned, double bearing,
                                           double shoreHeight)
{
    return {"Segment " + std::to_string(pinned.number), "Faces " + FixedText(bearing, 1) + "\u00B0",
            "Shore height " + FixedText(shoreHeight, 2) + " " + ShoreHeightUnit,
            OpenArcsText(pinned.window)};
}

PinnedPlace PlacePinnedDiagram(const PixelBox &area)
{
    constexpr int room = CompassPointRoom;
    const int width = area.right - area.left;
    const int height = area.bottom - ScaleBarStrip - area.top;
    const int textHeight = CardLines * CardLineHeight;
    // Across: the chart's width less the margins and the card's edges; down: half the chart.
    const int acrossRoom = width - 2 * CornerMargin - 2 * CardPadding - 2 * room;
    const int downRoom = height / 2 - 2 * CardPadding - 2 * room - textHeight;
    const int radius =
        std::max(LeastPinnedRadius, std::min({MaxPinnedRadius, acrossRoom / 2, downRoom / 2}));
    const int side = 2 * (radius + room + CardPadding);
    PinnedPlace place;
    place.radius = radius;
    place.card.right = area.right - CornerMargin;
    place.card.left = place.card.right - side;
    place.card.bottom = area.bottom - ScaleBarStrip - CornerMargin;
    place.card.top = place.card.bottom - side - textHeight;
    const CoastPoint c = {(place.card.left + place.card.right) / 2,
                          place.card.top + CardPadding + room + radius};
    place.centre = c;
    place.figures = {place.card.left + CardPadding, place.card.bottom - CardPadding - textHeight,
                     place.card.right - CardPadding, place.card.bottom - CardPadding};
    const int reach = radius + room / 2;
    const auto box = [](int x, int y) {
        return PixelBox{x - room / 2, y - room / 2, x + room / 2, y + room / 2};
    };
    place.points = {box(c.x, c.y - reach), box(c.x + reach, c.y), box(c.x, c.y + reach),
                    box(c.x - reach, c.y)};
    return place;
}

std::vector<std::string> CardText(TCanvas &canvas, std::vector<std::string> figures, int width)
{
    canvas.Font = ChartTextFont;
    const auto fits = [&](const std::string &text) { return canvas.TextWidth(text) <= width; };
    const auto cut = [&](std::string text) {
        while (!text.empty() && !fits(text + "\u2026")) {
            // The last UTF-8 character whole: its continuation bytes, then its first.
            while (!text.empty() && (static_cast<unsigned char>(text.back()) & 0xC0) == 0x80)
                text.pop_back();
            if (!text.empty())
                text.pop_back();
        }
        return text + "\u2026";
    };
    std::string &arcs = figures.back();
    std::string rest;
    if (!fits(arcs)) {
        // Carried over after the last comma that leaves the first line short enough.
        for (std::size_t comma = arcs.rfind(", "); comma != std::string::npos && comma > 0;
             comma = arcs.rfind(", ", comma - 1))
            if (fits(arcs.substr(0, comma + 1))) {
                rest = arcs.substr(comma + 2);
                arcs.resize(comma + 1);
                break;
            }
    }
    for (std::string &line : figures)
        if (!fits(line))
            line = cut(line);
    if (!rest.empty())
        figures.push_back(fits(rest) ? rest : cut(rest));
    return figures;
}

void DrawPinnedBeachDiagram(TCanvas &canvas, const ChartLayout &chart, const PinnedDiagram &pinned,
                            double direction, const std::vector<std::string> &figures)
{
    const PinnedPlace place = PlacePinnedDiagram(chart.area);
    const PixelBox &card = place.card;
    canvas.Pen.Width = 1;
    canvas.Brush.Color = CardColour;
    const TCanvasPoint corners[] = {{card.left, card.top},
                                    {card.right, card.top},
                                    {card.right, card.bottom},
                                    {card.left, card.bottom}};
    canvas.FillPolygon(corners);
    DrawSwellWindowDiagram(canvas, pinned.window, place.centre, place.radius, direction,
                           pinned.rose);

    canvas.Font = ChartTextFont;
    canvas.Brush.Color = CardColour;
    constexpr const char *letters[] = {"N", "E", "S", "W"};
    for (std::size_t i = 0; i < place.points.size(); ++i) {
        const PixelBox &box = place.points[i];
        canvas.TextOut((box.left + box.right - canvas.TextWidth(letters[i])) / 2,
                       (box.top + box.bottom - canvas.TextHeight(letters[i])) / 2, letters[i]);
    }
    const PixelBox &text = place.figures;
    int y = text.top;
    for (const std::string &line : CardText(canvas, figures, text.right - text.left)) {
        canvas.TextOut(text.left, y, line);
        y += CardLineHeight;
    }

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
