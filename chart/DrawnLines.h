#pragma once
#include "ChartView.h"

#include <cstdint>
#include <span>
#include <vector>

// One line of the water's edge as the chart draws it: one segment, or every segment in view
// that falls in the same pixel, drawn once from that pixel to the next on its right.
struct DrawnLine
{
    CoastPoint from;
    CoastPoint to;
    std::uint32_t firstSegment; // into the lines' segment list
};

// The lines in the coast's order, each where its first segment comes.
struct DrawnLines
{
    std::vector<DrawnLine> lines;
    std::vector<std::uint32_t> segments; // each line's, in the coast's order
};

// The part of the line inside the box, its cut ends rounded to pixels; false when none is.
bool ClipLine(CoastPoint &from, CoastPoint &to, const PixelBox &box);

// The box less a stroke's reach all round: a line cut to it draws nothing outside the box.
PixelBox StrokeBox(PixelBox box);

// A line left as it is when both its ends are in the box, otherwise cut to the box less a
// stroke's reach; false when nothing of it is left.
bool KeepInside(CoastPoint &from, CoastPoint &to, PixelBox box);

// The lines of the segments in view (their ends in pixels); a line that leaves the box is cut
// short a stroke's reach inside it, and one that only grazes it is left out.
DrawnLines GatherLines(std::span<const CoastPoint> from, std::span<const CoastPoint> to,
                       std::span<const std::uint32_t> inView, PixelBox box);

// The segment of line i whose shore height is the highest, the later of two as high.
std::uint32_t HighestSegment(const DrawnLines &drawn, std::size_t i,
                             std::span<const double> shoreHeights);
