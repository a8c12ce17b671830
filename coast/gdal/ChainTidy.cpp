#include "ChainTidy.h"

#include <cmath>

void DropRepeats(std::vector<LonLat> &points)
{
    std::vector<LonLat> kept;
    kept.reserve(points.size());
    for (const LonLat &p : points)
        if (kept.empty() || !(kept.back() == p))
            kept.push_back(p);
    points.swap(kept);
}

void UnwrapLongitudes(std::vector<LonLat> &points)
{
    for (std::size_t i = 1; i < points.size(); ++i) {
        const double step = points[i].lon - points[i - 1].lon;
        if (std::fabs(step) > 180)
            points[i].lon -= 360 * std::round(step / 360);
    }
}

void ShiftNear(std::vector<LonLat> &points, double referenceLon)
{
    if (points.empty())
        return;
    const double turns = std::round((points.front().lon - referenceLon) / 360);
    if (turns == 0)
        return;
    for (LonLat &p : points)
        p.lon -= 360 * turns;
}

double SignedArea(const std::vector<LonLat> &points)
{
    if (points.size() < 3)
        return 0;
    // Relative to the first point, so large longitudes lose no precision.
    const LonLat origin = points.front();
    double sum = 0;
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        const double x0 = points[i].lon - origin.lon, y0 = points[i].lat - origin.lat;
        const double x1 = points[i + 1].lon - origin.lon, y1 = points[i + 1].lat - origin.lat;
        sum += x0 * y1 - x1 * y0;
    }
    return sum;
}
