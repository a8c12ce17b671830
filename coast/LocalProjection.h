#pragma once
#include "LoadedCoast.h"

#include <GeographicLib/TransverseMercator.hpp>

#include <vector>

struct CoastChain;

// The conformal plane a coast is measured in: transverse Mercator on WGS84 about the coast's
// centre, in metres east and north of it. Grid north turns away from true north off the central
// meridian; Convergence gives by how much, so a true bearing can be turned into a grid one.
class LocalProjection
{
  public:
    explicit LocalProjection(LonLat centre);

    // The centre of the chains' extent, longitudes taken the short way round from the first.
    static LonLat CentreOf(const std::vector<CoastChain> &chains);

    LonLat Centre() const { return centre; }
    LocalXY Forward(LonLat where) const;

    // A true bearing at `where` as a bearing in the plane (clockwise from the y axis), and the
    // plane's scale there (metres in the plane per metre on the ground).
    struct GridBearing
    {
        double degrees;
        double scale;
    };
    GridBearing ToGrid(LonLat where, double trueBearing) const;

  private:
    LonLat centre;
    double originY = 0;
    GeographicLib::TransverseMercator plane;
};
