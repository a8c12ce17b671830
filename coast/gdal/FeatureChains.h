#pragma once
#include "CoastFile.h"
#include "CoastGeometry.h"

#include <vector>

class OGRGeometry;

// Why a feature gave no chain.
enum class ChainProblem
{
    None,
    NotLinework,   // points, or no geometry
    SingleVertex,  // a line or ring of one vertex
    SameVertex,    // every vertex the same point
    Unrepairable,  // an invalid polygon that MakeValid could not mend
    NestedTooDeep, // collections inside collections beyond reason
};

// Turns one feature's geometry, already in WGS84 lon/lat, into chains walked with the sea on the
// right: lines as drawn (reversed when the sea is on their left), polygon rings turned so the
// land is on their left and holes are water. Invalid polygons are repaired first. A ring's edges
// along the antimeridian or on a pole are no coast and are left out, the rest of it kept as open
// chains (see CutRing.h). Longitudes are unwrapped and consecutive duplicates dropped. Appends
// the chains it makes; when it makes none, returns why.
ChainProblem ChainsFromGeometry(const OGRGeometry &geometry, SeaSide seaSide,
                                std::vector<CoastChain> &chains);

// Whether every coordinate is a finite number and, when y holds latitudes, every y within 90.
enum class CoordinateFault
{
    None,
    NotFinite,
    LatitudeBeyond90,
};
CoordinateFault CheckCoordinates(const OGRGeometry &geometry, bool latitudeInY);
