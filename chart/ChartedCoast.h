#pragma once
#include "CoastCoordinates.h"
#include "CoastModel.h"
#include "LandRings.h"
#include "LoadedCoast.h"
#include "MapPlane.h"

#include <cstddef>
#include <functional>
#include <span>
#include <string>
#include <vector>

// How the water's edge is drawn. The built-in coast keeps its table's plot: a thick plain edge
// under colours a pixel wider, the beach line and markers on every segment. A coast read from a
// file, thousands of segments long, puts the answer on top: coast no wave reaches (sheltered,
// facing away, no height) as a thin quiet line, the beaches a wave reaches wider and drawn last,
// the beach line and markers only on segments long enough on the chart to carry them.
enum class ShoreStyle
{
    Table,
    AnswerOnTop,
};

// The tables a coast's evaluation fills, one entry a segment, as they stand now.
struct ShoreTables
{
    std::span<const double> beachBearings;
    std::span<const double> shoreHeights;
    std::span<const double> sheltered; // empty where no land shelters the coast
    double maxShoreHeight = 0;
};

// A coast as the chart draws it, whichever coast it is: each segment's ends and point in the
// coast's plane (for a coast read from a file, the plane of its map), the way its land lies, and
// the tables its evaluation fills, read where the coast keeps them each time the chart colours
// the coast or a hint tells of a segment.
struct ChartedCoast
{
    std::string name; // as the chart's description names it
    std::vector<LocalXY> from;
    std::vector<LocalXY> to;
    std::vector<LocalXY> points;   // the segment's point, where the hint reads it
    std::vector<LocalXY> landward; // a unit direction from the water's edge to the land
    bool oneScale = true;          // one scale holds across the chart: a scale bar tells it
    bool keptInChart = true;       // drawn only inside the chart's box, not wherever it falls
    ShoreStyle style = ShoreStyle::AnswerOnTop;
    MapPlane map;                  // the plane's map, for a coast on the Earth
    std::vector<LonLat> positions; // each point on the Earth; empty for a coast on no map
    std::vector<LandRing> land;    // the closed rings, filled as land or water; often none

    std::function<ShoreTables()> tables;
    // The colour of a segment's water's edge for its shore height and the largest.
    ColourValue (*colour)(double maxShoreHeight, double shoreHeight) = nullptr;

    std::size_t size() const { return from.size(); }
};

// The built-in coast from the model's tables (InitCoastModel fills them): its segments already at
// their chart pixels, ChartOffsetY below the table, the sea to the west and the land to the east,
// and its heights coloured as whole numbers.
ChartedCoast BuiltInChartedCoast();

// A coast read from a file: on the map its extent chooses (ChooseMapPlane), in metres, the land on
// the left of each segment as it is walked, its heights coloured at their real ratio to the
// largest. The coast must outlive what is made of it.
ChartedCoast ChartedFileCoast(const LoadedCoast &coast);
