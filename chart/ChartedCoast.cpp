/*
 * Turns the model's fixed tables or a loaded file into the one form the chart lays out. Geometry
 * is copied once, each pass adding one entry to the from, to, points and landward vectors, so an
 * index means the same segment in all of them. Heights and bearings are not copied: the tables
 * function returns spans over the source's own storage, so values written there later are seen
 * without rebuilding the coast.
 */
#include "ChartedCoast.h"

#include "HeightColour.h"

#include <cmath>

namespace {

// The built-in table's pixels, y down, as a point of its plane, y up.
LocalXY OnChart(const CoastPoint &point)
{
    return {double(point.x), -double(point.y + ChartOffsetY)};
}

// The unit normal on the left of the walk from `from` to `to`, where the land lies.
LocalXY LeftOf(const LocalXY &from, const LocalXY &to)
{
    const double dx = to.x - from.x;
    const double dy = to.y - from.y;
    const double length = std::hypot(dx, dy);
    // A segment of no length has no direction; the zero vector avoids dividing by zero.
    if (length == 0)
        return {};
    // A walk along (1, 0) gives (0, 1), a quarter turn anticlockwise with y up.
    return {-dy / length, dx / length};
}

} // namespace

ChartedCoast BuiltInChartedCoast()
{
    ChartedCoast coast;
    coast.name = "the built-in coast";
    coast.oneScale = false;
    coast.keptInChart = false;
    coast.style = ShoreStyle::Table;
    for (int i = 0; i < SegmentCount; ++i) {
        coast.from.push_back(OnChart(BeachPoints[i]));
        coast.to.push_back(OnChart(BeachPoints[i + 1]));
        coast.points.push_back(OnChart(SegmentMidpoints[i]));
        coast.landward.push_back({1, 0});
    }
    // The largest height is read at each call, so it keeps step with the heights.
    coast.tables = [] { return ShoreTables{BeachBearings, ShoreHeights, {}, MaxShoreHeight}; };
    coast.colour = SegmentColour;
    return coast;
}

ChartedCoast ChartedFileCoast(const LoadedCoast &loaded)
{
    ChartedCoast coast;
    coast.name = loaded.name;
    const std::size_t n = loaded.size();
    coast.from.reserve(n);
    coast.to.reserve(n);
    coast.points.reserve(n);
    coast.landward.reserve(n);
    coast.positions.reserve(n);
    coast.map = ChooseMapPlane(loaded);
    const bool local = coast.map.kind == MapPlane::Kind::Local;
    coast.oneScale = local;
    for (const LoadedSegment &segment : loaded.segments) {
        const MapSegment onMap = local ? MapSegment{segment.fromXY, segment.toXY, segment.pointXY}
                                       : SegmentOnWorldMap(coast.map.centralLongitude, segment);
        coast.from.push_back(onMap.from);
        coast.to.push_back(onMap.to);
        coast.points.push_back(onMap.point);
        coast.landward.push_back(LeftOf(onMap.from, onMap.to));
        coast.positions.push_back(segment.point);
    }
    // The rings are built from the placed first ends, so this must follow the loop that fills
    // them.
    coast.land = LandRings(loaded, coast.from);
    coast.tables = [&loaded] {
        return ShoreTables{loaded.beachBearings, loaded.shoreHeights, loaded.sheltered,
                           loaded.maxShoreHeight};
    };
    coast.colour = RatioColour;
    return coast;
}
