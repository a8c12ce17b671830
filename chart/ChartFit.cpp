#include "ChartFit.h"

#include "SegmentDistance.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace {

// The hub is looked for on a grid this fine: the arrow's reach has a margin larger than that.
constexpr int HubSearchStep = 4;

bool HubFits(std::span<const std::pair<CoastPoint, CoastPoint>> segments, const PixelBox &box,
             CoastPoint centre, int radius)
{
    if (centre.x - radius < box.left || centre.x + radius >= box.right ||
        centre.y - radius < box.top || centre.y + radius >= box.bottom)
        return false;
    const double reach2 = double(radius) * radius;
    return std::none_of(segments.begin(), segments.end(), [&](const auto &segment) {
        const auto &[from, to] = segment;
        // A line wholly more than the radius off across or down is no nearer than that: most of
        // a long coast is passed over on its ends alone.
        if (std::min(from.x, to.x) - centre.x > radius ||
            centre.x - std::max(from.x, to.x) > radius ||
            std::min(from.y, to.y) - centre.y > radius ||
            centre.y - std::max(from.y, to.y) > radius)
            return false;
        return SquaredDistanceToSegment(centre.x, centre.y, from, to) <= reach2;
    });
}

} // namespace

ChartView FitNorthUp(std::span<const LocalXY> points, PixelBox box, int margin)
{
    ChartView view;
    view.box = box;
    double west = std::numeric_limits<double>::infinity();
    double east = -west;
    double south = west;
    double north = -west;
    for (const LocalXY &point : points) {
        if (!std::isfinite(point.x) || !std::isfinite(point.y))
            continue;
        west = std::min(west, point.x);
        east = std::max(east, point.x);
        south = std::min(south, point.y);
        north = std::max(north, point.y);
    }
    if (!(west <= east))
        return view;
    // Pixel centres from the first to the last inside the margins.
    const double across = std::max(1, box.right - box.left - 2 * margin - 1);
    const double down = std::max(1, box.bottom - box.top - 2 * margin - 1);
    view.metresPerPixel = std::max((east - west) / across, (north - south) / down);
    if (!(view.metresPerPixel > 0))
        view.metresPerPixel = 1;
    view.centre = {(west + east) / 2, (south + north) / 2};
    return view;
}

ScaleBar ChooseScaleBar(double metresPerPixel, int maxPixels)
{
    const double longest = metresPerPixel * maxPixels;
    double metres = 1;
    for (double power = 1; power * 1 <= longest; power *= 10)
        for (const double step : {1.0, 2.0, 5.0})
            if (power * step <= longest)
                metres = power * step;
    const int pixels = int(std::lround(metres / metresPerPixel));
    const std::string label = metres >= 1000 ? std::to_string(std::lround(metres / 1000)) + " km"
                                             : std::to_string(std::lround(metres)) + " m";
    return {metres, pixels, label};
}

std::optional<CoastPoint> PlaceHub(std::span<const std::pair<CoastPoint, CoastPoint>> segments,
                                   PixelBox box, CoastPoint preferred, int radius)
{
    if (HubFits(segments, box, preferred, radius))
        return preferred;
    // Every grid point in the box, nearest to the preferred point first.
    std::vector<CoastPoint> candidates;
    for (int y = box.top + radius; y < box.bottom - radius; y += HubSearchStep)
        for (int x = box.left + radius; x < box.right - radius; x += HubSearchStep)
            candidates.push_back({x, y});
    const auto distance2 = [&preferred](const CoastPoint &point) {
        const long dx = point.x - preferred.x;
        const long dy = point.y - preferred.y;
        return dx * dx + dy * dy;
    };
    std::stable_sort(
        candidates.begin(), candidates.end(),
        [&](const CoastPoint &a, const CoastPoint &b) { return distance2(a) < distance2(b); });
    for (const CoastPoint &candidate : candidates)
        if (HubFits(segments, box, candidate, radius))
            return candidate;
    return std::nullopt;
}
