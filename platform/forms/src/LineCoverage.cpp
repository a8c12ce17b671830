#include "LineCoverage.h"

#include "StrokePainter.h"

#include <QPainter>

#include <functional>

namespace {

// Enough for every line the chart draws at every slider position, several times over; a form
// drawn on without end cannot grow the table without bound.
constexpr std::size_t MaxKnownLines = 8192;

} // namespace

std::size_t LineCoverage::KeyHash::operator()(const Key &key) const noexcept
{
    std::size_t hash = std::hash<qreal>{}(key.ratio);
    for (const int part : {key.line.x1(), key.line.y1(), key.line.x2(), key.line.y2(), key.penWidth,
                           key.deviceSize.width(), key.deviceSize.height()})
        hash = hash * 1000003u ^ std::hash<int>{}(part);
    return hash;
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
