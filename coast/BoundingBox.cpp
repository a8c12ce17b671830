#include "BoundingBox.h"

#include <algorithm>
#include <cmath>

bool NormaliseBoundingBox(std::array<double, 4> &box, std::string &fault)
{
    auto &[west, south, east, north] = box;
    if (!std::all_of(box.begin(), box.end(), [](double v) { return std::isfinite(v); }))
        fault = "every edge must be a finite number";
    else if (std::fabs(south) > 90 || std::fabs(north) > 90)
        fault = "south and north must lie within 90 degrees of the equator";
    else if (std::fabs(west) > 360 || std::fabs(east) > 360)
        fault = "west and east must lie within 360 degrees of Greenwich";
    else if (!(south < north))
        fault = "south must lie below north";
    else if (west == east)
        fault = "west and east must differ";
    else if (east - west > 360)
        fault = "it spans more than the whole way round";
    if (!fault.empty())
        return false;
    // West above east: the box runs east from west across the antimeridian.
    const double width = east > west ? east - west : east + 360 - west;
    west = std::fmod(west, 360.0);
    if (west >= 180)
        west -= 360;
    else if (west < -180)
        west += 360;
    east = west + width;
    return true;
}
