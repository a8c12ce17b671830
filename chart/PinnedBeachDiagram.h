#pragma once
#include "BeachWindow.h"
#include "ChartLayout.h"

#include <array>
#include <cstddef>
#include <string>
#include <vector>

class TCanvas;

// A beach pinned on the chart: its swell window, worked out for the height at sea it is drawn
// for, and the climate's rose behind it when a climate is open.
struct PinnedDiagram
{
    std::size_t segment = 0; // in the coast's order
    std::size_t number = 0;  // as its file numbers it, as `table` writes it
    BeachWindow window;
    double seaWaveHeight = 0; // the height at sea the window is worked out for
    std::vector<double> rose;
};

// What the card beside the diagram tells of the beach, one line each: its number, the way it
// faces, its shore height for the swell now (its `table` row's bearing and shore_height) and the
// directions its swell window is open to.
std::vector<std::string> PinnedFigureLines(const PinnedDiagram &pinned, double bearing,
                                           double shoreHeight);

// The open directions of a swell window as the card writes them: "open 190–300°", arcs across
// north written across it ("open 355–20°, 40–61°"), "open all round", or "no open direction".
std::string OpenArcsText(const BeachWindow &window);

// Where the diagram and its card stand: in the chart area's lower right corner, above the strip
// at its foot, on a dark card that holds the disc, the compass points round it and CardLines lines
// of figures under it. The disc is as large as a fair share of the chart allows: at most
// MaxPinnedRadius, the card no wider than the chart and no taller than half of it above the
// strip. The card's size follows the chart area alone, not the machine's fonts, so a new beach's
// card covers the last and the diagram lies where it does on every machine.
struct PinnedPlace
{
    PixelBox card{};
    CoastPoint centre{};
    int radius = 0;
    PixelBox figures{};               // the lines of figures under the disc
    std::array<PixelBox, 4> points{}; // the boxes the compass points are centred in: N, E, S, W
};

inline constexpr int MaxPinnedRadius = 125;
inline constexpr int LeastPinnedRadius = 24;
inline constexpr int CardLines = 5;         // the figures, and the open arcs' second line
inline constexpr int CardLineHeight = 15;   // a line of the chart's text and its leading
inline constexpr int CompassPointRoom = 16; // round the disc, for the compass points

PinnedPlace PlacePinnedDiagram(const PixelBox &area);

// The figures as the card writes them in a width: the open arcs carried onto a second line after
// a comma where one is too narrow for them, and cut short with an ellipsis past that.
std::vector<std::string> CardText(TCanvas &canvas, std::vector<std::string> figures, int width);

// The pinned beach's swell window as a polar diagram for the swell from that direction, with the
// compass points and its figures (PinnedFigureLines) on its card, and the beach marked where it
// lies with a white dot ringed in fuchsia.
void DrawPinnedBeachDiagram(TCanvas &canvas, const ChartLayout &chart, const PinnedDiagram &pinned,
                            double direction, const std::vector<std::string> &figures);
