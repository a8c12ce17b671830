#include "LineCoverage.h"

#include "StrokePainter.h"

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace {

// Enough for every line the chart draws: the built-in coast's at every slider position several
// times over, and a coastline of tens of thousands of segments read from a file, whose water's
// edge, beach line and plain coastline are each a line per segment. A table smaller than one
// event's lines would be emptied in every event and every line stroked again. A form drawn on
// without end still cannot grow the table without bound.
constexpr std::size_t MaxKnownLines = 1 << 17;
// Longer lines are learnt where they lie, on a scratch image of the drawing's size.
constexpr int MaxShapeSpan = 512;
// Lines this short, at these pen widths and pixel ratios, have a slot of their own.
constexpr int ShortSpan = 16;
constexpr int ShortWidths = 8;
constexpr int ShortRatios = 3;

// The runs of the pixels the scratch image has drawn in the rectangle, blanked again.
void TakeRuns(QImage &scratch, const QRect &touched, QPoint origin, std::vector<PixelRun> &runs)
{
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
            runs.push_back({y - origin.y(), start - origin.x(), x - start});
        }
    }
}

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
    const std::vector<PixelRun> *shape = Shape(drawing, line, penWidth);
    if (shape == nullptr)
        return Known(drawing, line, penWidth);
    placed.clear();
    Place(*shape, drawing, line.p1() * int(drawing.devicePixelRatio()), placed);
    return placed;
}

void LineCoverage::AddRuns(const QImage &drawing, QLine line, int penWidth,
                           std::vector<PixelRun> &runs)
{
    const std::vector<PixelRun> *shape = Shape(drawing, line, penWidth);
    if (shape == nullptr) {
        const std::vector<PixelRun> &known = Known(drawing, line, penWidth);
        runs.insert(runs.end(), known.begin(), known.end());
        return;
    }
    Place(*shape, drawing, line.p1() * int(drawing.devicePixelRatio()), runs);
}

const std::vector<PixelRun> *LineCoverage::Shape(const QImage &drawing, QLine line, int penWidth)
{
    const qreal ratio = drawing.devicePixelRatio();
    const QLine shape = line.translated(-line.p1());
    // Qt draws a line that leaves the image from where the image's edge cuts it: only a line
    // drawn whole is the same wherever it lies.
    if (ratio != std::floor(ratio) || std::abs(shape.dx()) >= MaxShapeSpan ||
        std::abs(shape.dy()) >= MaxShapeSpan ||
        !drawing.rect().contains(StrokeBounds(line.p1(), line.p2(), penWidth, ratio)))
        return nullptr;
    const Key key{shape, penWidth, {}, ratio};
    if (std::abs(shape.dx()) <= ShortSpan && std::abs(shape.dy()) <= ShortSpan && penWidth >= 1 &&
        penWidth <= ShortWidths && ratio >= 1 && ratio <= ShortRatios) {
        constexpr int Side = 2 * ShortSpan + 1;
        const std::size_t slot =
            ((std::size_t(ratio - 1) * ShortWidths + std::size_t(penWidth - 1)) * Side +
             std::size_t(shape.dy() + ShortSpan)) *
                Side +
            std::size_t(shape.dx() + ShortSpan);
        if (shortShapes.empty()) {
            shortShapes.resize(std::size_t(ShortRatios) * ShortWidths * Side * Side);
            shortShapeLearnt.resize(shortShapes.size());
        }
        std::vector<PixelRun> &runs = shortShapes[slot];
        if (!shortShapeLearnt[slot]) {
            runs = RasteriseShape(key);
            shortShapeLearnt[slot] = true;
        }
        return &runs;
    }
    auto found = shapes.find(key);
    if (found == shapes.end()) {
        if (shapes.size() >= MaxKnownLines)
            shapes.clear();
        found = shapes.emplace(key, RasteriseShape(key)).first;
    }
    return &found->second;
}

const std::vector<PixelRun> &LineCoverage::Known(const QImage &drawing, QLine line, int penWidth)
{
    const Key key{line, penWidth, drawing.size(), drawing.devicePixelRatio()};
    if (const auto found = known.find(key); found != known.end())
        return found->second;
    if (known.size() >= MaxKnownLines)
        known.clear();
    return known.emplace(key, Rasterise(key)).first->second;
}

bool LineCoverage::CoveredByWider(const QImage &drawing, QLine line, int penWidth)
{
    // A one-pixel line's dot is not inside the two-pixel one's.
    const qreal ratio = drawing.devicePixelRatio();
    if (penWidth < 2 || penWidth > 6 || (ratio != 1 && ratio != 2 && ratio != 3))
        return false;
    if (std::abs(line.dx()) > MaxCoveredSpan || std::abs(line.dy()) > MaxCoveredSpan)
        return false;
    return drawing.rect().contains(StrokeBounds(line.p1(), line.p2(), penWidth + 1, ratio));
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
    TakeRuns(scratch, touched, {}, runs);
    return runs;
}

std::vector<PixelRun> LineCoverage::RasteriseShape(const Key &key)
{
    // The line drawn with its touched area inside the scratch image, away from its edges.
    const int ratio = int(key.ratio);
    const int reach = std::max(1, key.penWidth) / 2 + 3;
    const QPoint offset(reach - std::min(0, key.line.dx()), reach - std::min(0, key.line.dy()));
    const QSize needed((std::abs(key.line.dx()) + 2 * reach + 1) * ratio,
                       (std::abs(key.line.dy()) + 2 * reach + 1) * ratio);
    if (shapeScratch.devicePixelRatio() != key.ratio || shapeScratch.width() < needed.width() ||
        shapeScratch.height() < needed.height()) {
        shapeScratch = QImage(needed.expandedTo(shapeScratch.size()), QImage::Format_Alpha8);
        shapeScratch.setDevicePixelRatio(key.ratio);
        shapeScratch.fill(0);
    }
    const QLine line = key.line.translated(offset);
    {
        QPainter painter(&shapeScratch);
        PrepareStrokePainter(painter);
        painter.setPen(StrokePen(Qt::white, key.penWidth));
        painter.drawLine(line);
    }
    const QRect touched = StrokeBounds(line.p1(), line.p2(), key.penWidth, key.ratio)
                              .intersected(shapeScratch.rect());
    std::vector<PixelRun> runs;
    TakeRuns(shapeScratch, touched, offset * ratio, runs);
    return runs;
}

void LineCoverage::Place(const std::vector<PixelRun> &shape, const QImage &drawing, QPoint at,
                         std::vector<PixelRun> &runs)
{
    for (const PixelRun &run : shape) {
        const int y = run.y + at.y();
        if (y < 0 || y >= drawing.height())
            continue;
        const int left = std::max(0, run.x + at.x());
        const int right = std::min(drawing.width(), run.x + at.x() + run.length);
        if (left < right)
            runs.push_back({y, left, right - left});
    }
}
