#include "LineCoverage.h"

#include "StrokePainter.h"

#include <QPainter>

#include <cstdint>

namespace {

// Enough for every line the chart draws: the built-in coast's at every slider position several
// times over, and a coastline of tens of thousands of segments read from a file, whose water's
// edge, beach line and plain coastline are each a line per segment. A table smaller than one
// event's lines would be emptied in every event and every line stroked again. A form drawn on
// without end still cannot grow the table without bound.
constexpr std::size_t MaxKnownLines = 1 << 17;

} // namespace

// A coast read from a file puts tens of thousands of short lines in the table, their ends a few
// pixels apart: each part is mixed through all the hash's bits (the finaliser of splitmix64), so
// neighbouring lines spread over the buckets instead of queueing in a few.
std::size_t LineCoverage::KeyHash::operator()(const Key &key) const noexcept
{
    const auto mix = [](std::uint64_t value) {
        value = (value ^ (value >> 30)) * 0xbf58476d1ce4e5b9ull;
        value = (value ^ (value >> 27)) * 0x94d049bb133111ebull;
        return value ^ (value >> 31);
    };
    const auto pair = [](int high, int low) {
        return std::uint64_t(std::uint32_t(high)) << 32 | std::uint32_t(low);
    };
    std::uint64_t hash = mix(pair(key.line.x1(), key.line.y1()));
    hash = mix(hash ^ pair(key.line.x2(), key.line.y2()));
    hash = mix(hash ^ pair(key.penWidth, key.deviceSize.width()));
    hash = mix(hash ^ pair(key.deviceSize.height(), int(key.ratio * 1024)));
    return std::size_t(hash);
}

const std::vector<PixelRun> &LineCoverage::Runs(const QImage &drawing, QLine line, int penWidth)
{
    const Key key{line, penWidth, drawing.size(), drawing.devicePixelRatio()};
    if (const auto found = known.find(key); found != known.end())
        return found->second;
    if (known.size() >= MaxKnownLines)
        known.clear();
    return known.emplace(key, Rasterise(key)).first->second;
}

// Draws the line once on a blank image of the drawing's own size, ratio and transform, so Qt
// takes the same path through its rasteriser as it would on the drawing, then reads the covered
// pixels back and blanks them again.
std::vector<PixelRun> LineCoverage::Rasterise(const Key &key)
{
    if (scratch.size() != key.deviceSize || scratch.devicePixelRatio() != key.ratio) {
        scratch = QImage(key.deviceSize, QImage::Format_Alpha8);
        scratch.setDevicePixelRatio(key.ratio);
        scratch.fill(0);
    }
    {
        QPainter painter(&scratch);
        PrepareStrokePainter(painter);
        painter.setPen(StrokePen(Qt::white, key.penWidth));
        painter.drawLine(key.line);
    }

    const QRect touched = StrokeBounds(key.line.p1(), key.line.p2(), key.penWidth, key.ratio)
                              .intersected(scratch.rect());
    std::vector<PixelRun> runs;
    for (int y = touched.top(); y <= touched.bottom(); ++y) {
        uchar *row = scratch.scanLine(y);
        for (int x = touched.left(); x <= touched.right();) {
            if (row[x] == 0) {
                ++x;
                continue;
            }
            const int start = x;
            while (x <= touched.right() && row[x] != 0)
                row[x++] = 0;
            runs.push_back({y, start, x - start});
        }
    }
    return runs;
}
