#include "DrawnLines.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <utility>

namespace {

// The widest pen the water's edge is drawn with reaches this far from its line.
constexpr int StrokeReach = 3;

bool Inside(const CoastPoint &point, const PixelBox &box)
{
    return point.x >= box.left && point.x < box.right && point.y >= box.top && point.y < box.bottom;
}

} // namespace

bool ClipLine(CoastPoint &from, CoastPoint &to, const PixelBox &box)
{
    const double x0 = from.x;
    const double y0 = from.y;
    const double dx = double(to.x) - from.x;
    const double dy = double(to.y) - from.y;
    double enter = 0;
    double leave = 1;
    const double p[] = {-dx, dx, -dy, dy};
    const double q[] = {x0 - box.left, box.right - 1 - x0, y0 - box.top, box.bottom - 1 - y0};
    for (int side = 0; side < 4; ++side) {
        if (p[side] == 0) {
            if (q[side] < 0)
                return false;
            continue;
        }
        const double t = q[side] / p[side];
        if (p[side] < 0)
            enter = std::max(enter, t);
        else
            leave = std::min(leave, t);
    }
    if (enter > leave)
        return false;
    const auto at = [&](double t) {
        return CoastPoint{static_cast<std::int32_t>(std::lround(x0 + t * dx)),
                          static_cast<std::int32_t>(std::lround(y0 + t * dy))};
    };
    const CoastPoint clippedFrom = at(enter);
    to = at(leave);
    from = clippedFrom;
    return true;
}

PixelBox StrokeBox(PixelBox box)
{
    return {box.left + StrokeReach, box.top + StrokeReach, box.right - StrokeReach,
            box.bottom - StrokeReach};
}

bool KeepInside(CoastPoint &from, CoastPoint &to, PixelBox box)
{
    const auto inside = [&box](const CoastPoint &point) {
        return point.x >= box.left && point.x < box.right && point.y >= box.top &&
               point.y < box.bottom;
    };
    return (inside(from) && inside(to)) || ClipLine(from, to, StrokeBox(box));
}

namespace {

// A line for each pixel of one-pixel segments, on a grid over their extent. The grid is kept for
// the next gathering on the same thread, blank again: a coast seen from afar has its dots spread
// over the whole chart, and clearing megabytes on every redraw would cost more than the dots.
class DotLines
{
  public:
    DotLines(std::span<const CoastPoint> from, std::span<const CoastPoint> to,
             std::span<const std::uint32_t> inView, const PixelBox &box)
    {
        bool any = false;
        for (const std::uint32_t i : inView) {
            if (from[i] != to[i] || !Inside(from[i], box))
                continue;
            const CoastPoint &pixel = from[i];
            if (!any) {
                left = right = pixel.x;
                top = bottom = pixel.y;
                any = true;
            }
            left = std::min(left, pixel.x);
            right = std::max(right, pixel.x);
            top = std::min(top, pixel.y);
            bottom = std::max(bottom, pixel.y);
        }
        if (any && Grid().size() < std::size_t(right - left + 1) * (bottom - top + 1))
            Grid().resize(std::size_t(right - left + 1) * (bottom - top + 1), None);
    }
    ~DotLines()
    {
        for (const std::size_t cell : used)
            Grid()[cell] = None;
    }
    DotLines(const DotLines &) = delete;
    DotLines &operator=(const DotLines &) = delete;

    // The line of the pixel's dots: none yet, it becomes the one given.
    std::uint32_t &LineAt(const CoastPoint &pixel)
    {
        const std::size_t cell =
            std::size_t(pixel.y - top) * (right - left + 1) + std::size_t(pixel.x - left);
        std::uint32_t &line = Grid()[cell];
        if (line == None)
            used.push_back(cell);
        return line;
    }

    static constexpr std::uint32_t None = UINT32_MAX;

  private:
    static std::vector<std::uint32_t> &Grid()
    {
        thread_local std::vector<std::uint32_t> grid;
        return grid;
    }

    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;
    std::vector<std::size_t> used;
};

} // namespace

DrawnLines GatherLines(std::span<const CoastPoint> from, std::span<const CoastPoint> to,
                       std::span<const std::uint32_t> inView, PixelBox box)
{
    DrawnLines drawn;
    DotLines dots(from, to, inView, box);
    // Each segment taken and its line, laid out line after line once all are known.
    std::vector<std::pair<std::uint32_t, std::uint32_t>> taken; // line, segment
    std::vector<std::uint32_t> count;
    drawn.lines.reserve(inView.size());
    taken.reserve(inView.size());
    count.reserve(inView.size());
    for (const std::uint32_t i : inView) {
        CoastPoint a = from[i];
        CoastPoint b = to[i];
        const auto line = static_cast<std::uint32_t>(drawn.lines.size());
        if (a == b) {
            if (!Inside(a, box))
                continue;
            std::uint32_t &dotLine = dots.LineAt(a);
            if (dotLine != DotLines::None) {
                // Several segments in one pixel: drawn two pixels long, as a line that starts
                // where it ends covers no pixel at all.
                drawn.lines[dotLine].to.x = drawn.lines[dotLine].from.x + 1;
                taken.emplace_back(dotLine, i);
                ++count[dotLine];
                continue;
            }
            dotLine = line;
        } else if (!KeepInside(a, b, box)) {
            continue;
        }
        drawn.lines.push_back({a, b, 0});
        taken.emplace_back(line, i);
        count.push_back(1);
    }
    std::uint32_t first = 0;
    for (std::size_t line = 0; line < drawn.lines.size(); ++line) {
        drawn.lines[line].firstSegment = first;
        first += count[line];
    }
    drawn.segments.resize(taken.size());
    std::vector<std::uint32_t> next(drawn.lines.size());
    for (std::size_t line = 0; line < drawn.lines.size(); ++line)
        next[line] = drawn.lines[line].firstSegment;
    for (const auto &[line, segment] : taken)
        drawn.segments[next[line]++] = segment;
    return drawn;
}

std::uint32_t HighestSegment(const DrawnLines &drawn, std::size_t i,
                             std::span<const double> shoreHeights)
{
    const std::size_t first = drawn.lines[i].firstSegment;
    const std::size_t end =
        i + 1 < drawn.lines.size() ? drawn.lines[i + 1].firstSegment : drawn.segments.size();
    std::uint32_t highest = drawn.segments[first];
    for (std::size_t k = first + 1; k < end; ++k)
        if (shoreHeights[drawn.segments[k]] >= shoreHeights[highest])
            highest = drawn.segments[k];
    return highest;
}
