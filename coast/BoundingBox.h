#pragma once
#include <array>
#include <string>

// A --bbox: west, south, east, north in degrees. West above east is a box across the
// antimeridian (170,-10,-170,10), as is an east beyond 180 (170,-10,190,10); either may be given
// as a whole turn more or less.

// Checks the box and brings it to one form: west in [-180, 180) and east above west by the box's
// width, so east may pass 180. Returns false with what is wrong in fault (no option name).
bool NormaliseBoundingBox(std::array<double, 4> &box, std::string &fault);
