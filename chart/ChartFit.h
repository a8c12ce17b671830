#pragma once
#include "CoastModel.h"

#include <optional>
#include <span>
#include <string>
#include <utility>

// A point of a coast in a local projection centred on it: metres east and north.
struct PlanePoint
{
    double east;
    double north;
};

// A rectangle of client pixels, from (left, top) up to but not including (right, bottom).
struct PixelBox
{
    int left;
    int top;
    int right;
    int bottom;
};

// How a coast lies on the chart: north up, the same metres per pixel across and down.
struct ChartFit
{
    double metresPerPixel = 1;
    double eastAtLeft = 0; // the east at client x = 0
    double northAtTop = 0; // the north at client y = 0

    CoastPoint ToPixel(const PlanePoint &point) const;
};

// The fit that shows every point inside the box, at least margin pixels in from each edge, as
// large as it goes, centred. One point alone is drawn at a metre a pixel.
ChartFit FitNorthUp(std::span<const PlanePoint> points, PixelBox box, int margin);

// The scale bar: a round length (1, 2 or 5 times a power of ten metres) no longer than
// maxPixels on the chart, its length in pixels and its label ("500 m", "2 km").
struct ScaleBar
{
    double metres;
    int pixels;
    std::string label;
};
ScaleBar ChooseScaleBar(double metresPerPixel, int maxPixels);

// Where the compass hub goes: the preferred point when the circle of this radius round it lies
// inside the box and clear of every coast segment; otherwise the clear point nearest to it, on a
// grid of a few pixels; none when there is no such point (the coast must be fitted smaller).
std::optional<CoastPoint> PlaceHub(std::span<const std::pair<CoastPoint, CoastPoint>> segments,
                                   PixelBox box, CoastPoint preferred, int radius);
