#pragma once
#include "CoastCoordinates.h"
#include "LoadedCoast.h"

// The plane a coast's chart is drawn in. A region is drawn in its local plane, the transverse
// Mercator the coast is measured in, true to scale everywhere on the chart. That plane's scale
// grows with the distance from its central meridian: 1 / cos of the arc off it, 5 % too large
// 17.75 degrees (about 1,970 km) away, and it cannot hold the far side of the globe at all. A
// coast reaching past that, a continent or the whole world, is drawn on a world map instead:
// Equal Earth, north up, equal in area, with no one scale.
struct MapPlane
{
    enum class Kind
    {
        Local,
        World,
    };
    Kind kind = Kind::Local;
    LonLat centre;               // local: the local plane's centre, the coast's
    double centralLongitude = 0; // world: the map's central meridian; its seam is opposite
};

// The local plane's largest scale a coast drawn in it may see.
inline constexpr double LocalPlaneLargestScale = 1.05;

// The local plane while every end of every segment lies where its scale is within
// LocalPlaneLargestScale; otherwise the world map, its seam in the middle of the widest stretch
// of longitude no segment crosses, so that a coast across 180 degrees stays whole. A coast that
// crosses every longitude, as one with Antarctica does, is centred on Greenwich.
MapPlane ChooseMapPlane(const LoadedCoast &coast);

// `to` less `from` in degrees east, the short way round: -180 to 180.
double LongitudeStep(double from, double to);

// A point on the world map centred on centralLongitude.
LocalXY OnWorldMap(double centralLongitude, const LonLat &where);

// A segment's ends and point on the world map, all on the side of the seam its first end is on:
// a segment across the seam reaches a little past the map's edge instead of across the map.
struct MapSegment
{
    LocalXY from;
    LocalXY to;
    LocalXY point;
};
MapSegment SegmentOnWorldMap(double centralLongitude, const LoadedSegment &segment);
