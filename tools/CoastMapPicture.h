#pragma once
#include "ChartLayout.h"
#include "LoadedCoast.h"

#include <array>
#include <optional>
#include <span>
#include <string>
#include <vector>

// A map of a loaded coast drawn by the chart on a form's canvas, north up over the window's navy,
// saved as every picture of the program is: what exposure and fetch write for an --output whose
// extension names a picture. Starts the application offscreen when none runs, as the window's
// picture does: once per process.

// A line from a segment's point to a place on the Earth, in the ramp's colour at share (0 to 1).
struct MapRay
{
    std::size_t segment;
    LonLat end;
    double share;
};

// The exposure view's key at the map's foot: the threshold as text ("0.5") and the climate's
// height unit ("m", or empty where it names none).
struct ExposureKey
{
    std::string threshold;
    std::string unit;
};

struct CoastMap
{
    std::vector<double> shares; // per segment, 0 to 1: its water's edge in the ramp's colour there
    std::vector<MapRay> rays;   // drawn under the coast, which then shows plain with its markers
    std::optional<ExposureKey> key; // the shares' key, for a map without rays
};

// Draws the map on a client area of width by height pixels, the coast and its rays as large as they
// fit, or through the largest view that shows the box view (degrees, as --view takes it), and
// saves it to output as a picture in the format its extension names. Where the picture draws each
// segment's point goes to points when given. False with one line in error when the file cannot
// be written.
bool SaveCoastMap(const LoadedCoast &coast, const CoastMap &map, int width, int height,
                  const std::optional<std::array<double, 4>> &view, const std::string &output,
                  std::string &error, std::vector<CoastPoint> *points = nullptr);

// Whether an --output names a picture (.png, .jpg or .jpeg) rather than a GIS file.
bool NamesPicture(const std::string &output);
