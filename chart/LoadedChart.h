#pragma once
#include "ChartFit.h"
#include "CoastModel.h"
#include "LoadedCoast.h"

#include <vector>

// A coast read from a file as the chart draws it: north up at equal scale in the chart area, each
// segment's ends and point in client pixels, the compass hub where the arrow touches no coast,
// and the scale bar at the area's foot.
struct LoadedChart
{
    const LoadedCoast *coast = nullptr;
    ChartFit fit;
    std::vector<CoastPoint> from;   // per segment
    std::vector<CoastPoint> to;     // per segment
    std::vector<CoastPoint> points; // per segment: its point, where the hint reads it
    CoastPoint hub{};
    ScaleBar scaleBar;
    CoastPoint scaleBarAt{}; // the bar's left end
};

// The coast keeps this many pixels from every edge of the chart area, and from the scale bar's
// strip.
inline constexpr int ChartMargin = 12;

// The arrow's reach from its hub, with the widest pen that draws it or rubs it out and a margin:
// no coast lies within this of the hub.
inline constexpr int HubClearance = 60;

// The foot of the chart area kept for the scale bar and its label.
inline constexpr int ScaleBarStrip = 24;

// Where the hub stands when the coast leaves room for it there, as it does on the built-in coast.
inline constexpr CoastPoint PreferredHub = CompassCentre;

// Lays the coast out in the chart area: as large as fits with a margin and the scale bar's strip,
// then smaller step by step until the hub finds a place clear of the coast.
LoadedChart LayOutLoadedCoast(const LoadedCoast &coast, PixelBox chartArea);

// The loaded coast the chart draws, or none for the built-in coast. Set by the window.
extern const LoadedChart *ChartCoast;
