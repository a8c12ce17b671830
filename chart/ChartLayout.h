#pragma once
#include "ChartFit.h"
#include "ChartView.h"
#include "ChartedCoast.h"
#include "Colours.h"
#include "DrawnLines.h"

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

// A coast as the chart shows it through a view: each segment's ends and point in client pixels,
// the compass hub where the arrow touches no coast, and the scale bar at the chart area's foot
// for a coast whose chart has one scale (none on the built-in coast or a world map).
struct ChartLayout
{
    const ChartedCoast *coast = nullptr;
    ChartView view;
    PixelBox area{};
    std::vector<CoastPoint> from;   // per segment
    std::vector<CoastPoint> to;     // per segment
    std::vector<CoastPoint> points; // per segment: its point, where the hint reads it
    // The segments in view, in the coast's order: those whose stroke reaches into the box the
    // coast is drawn in (the chart area, less the scale bar's strip where there is one).
    std::vector<std::uint32_t> inView;
    PixelBox drawBox{};
    // What the water's edge is drawn as: the segments in view, those that fall in one pixel
    // together as one line, each line held inside drawBox.
    DrawnLines drawn;
    CoastPoint hub{};
    // No place in the view is clear of the coast: the arrow stands in a corner on a disc of its
    // own, drawn over the coast, so that turning it never rubs out the map.
    bool hubOnDisc = false;
    // The hub stands on a coast's filled land: the arrow is rubbed out in the land's colour.
    bool hubOnLand = false;
    std::optional<ScaleBar> scaleBar;
    CoastPoint scaleBarAt{}; // the bar's left end
};

// The coast keeps this many pixels from every edge of the chart area, and from the scale bar's
// strip.
inline constexpr int ChartMargin = 12;

// The arrow's reach from its hub, with the widest pen that draws it or rubs it out and a margin:
// no coast lies within this of the hub.
inline constexpr int HubClearance = 60;

// Land inside a coast's closed rings is filled in this muted colour, so land and sea read at a
// glance.
inline constexpr TColor LandColour = 0x384840;

// The foot of the chart area kept for the scale bar and its label.
inline constexpr int ScaleBarStrip = 24;

// The disc the arrow stands on where the view leaves it no place clear of the coast: wide enough
// for the arrow with its widest pen.
inline constexpr int CompassDiscRadius = 56;

// Where the hub stands when the coast leaves room for it there, as it does on the built-in coast.
inline constexpr CoastPoint PreferredHub = CompassCentre;

// The part of the chart area the coast is shown in: all but the scale bar's strip.
PixelBox CoastBox(PixelBox chartArea);

// The coast through the view, in the chart area. The hub goes where the arrow touches no coast,
// or onto its disc in the chart's lower left corner when the view leaves it none.
ChartLayout LayOutCoast(const ChartedCoast &coast, const ChartView &view, PixelBox chartArea);

// The coast as large as it fits in the chart area with a margin, then smaller step by step about
// the same centre until the hub finds a place clear of it.
ChartLayout FitCoast(const ChartedCoast &coast, PixelBox chartArea);

// The coast through the largest view that shows every point of the outline (of the coast's
// plane) in the chart area, centred on the outline's extent.
ChartLayout LayOutShowing(const ChartedCoast &coast, std::span<const LocalXY> outline,
                          PixelBox chartArea);
