#pragma once
#include "ChartView.h"

#include <optional>
#include <span>
#include <string>
#include <utility>

// The view that shows every point inside the box, at least margin pixels in from each edge, as
// large as it goes, centred on the points' extent. One point alone is shown at a unit a pixel;
// points that are not finite numbers are passed over.
ChartView FitNorthUp(std::span<const LocalXY> points, PixelBox box, int margin);

// The scale bar: a round length (1, 2 or 5 times a power of ten metres) no longer than
// maxPixels on the chart, its length in pixels and its label ("500 m", "2 km").
struct ScaleBar
{
    double metres;
    int pixels;
    std::string label;
    friend bool operator==(const ScaleBar &, const ScaleBar &) = default;
};
ScaleBar ChooseScaleBar(double metresPerPixel, int maxPixels);

// Where the compass hub goes: the preferred point when the circle of this radius round it lies
// inside the box and clear of every coast segment; otherwise the clear point nearest to it, on a
// grid of a few pixels; none when there is no such point (the coast must be shown smaller).
std::optional<CoastPoint> PlaceHub(std::span<const std::pair<CoastPoint, CoastPoint>> segments,
                                   PixelBox box, CoastPoint preferred, int radius);
