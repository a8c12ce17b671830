#include "EllipseCoverage.h"

#include "StrokePainter.h"

#include <QPainter>

#include <cmath>
#include <cstdint>

namespace {

// A drawing's few marker shapes fit many times over; a form that draws ellipses of every size
// cannot grow the table without bound.
constexpr std::size_t MaxKnownShapes = 4096;
// Larger ellipses are painted by Qt each time: they are few, and their runs many.
constexpr int MaxShapeSide = 64;
// Where the ellipse is learnt on the scratch image, clear of its edges.
constexpr int Margin = 4;

constexpr QRgb OutlineMark = 0xff0000ff;
constexpr QRgb FillMark = 0xff00ff00;

void AddRun(std::vector<PixelRun> &runs, int y, int x, int length)
{
    if (length > 0)
        runs.push_back({y, x, length});
}

void Place(const std::vector<PixelRun> &shape, QPoint at, std::vector<PixelRun> &placed)
{
    placed.clear();
    for (const PixelRun &run : shape)
        placed.push_back({run.y + at.y(), run.x + at.x(), run.length});
}

} // namespace

std::size_t EllipseCoverage::KeyHash::operator()(const Key &key) const noexcept
{
    return std::hash<std::uint64_t>()(std::uint64_t(std::uint16_t(key.size.width())) << 40 |
                                      std::uint64_t(std::uint16_t(key.size.height())) << 24 |
                                      std::uint64_t(std::uint16_t(key.penWidth)) << 8 |
                                      std::uint64_t(std::uint8_t(key.ratio)));
}

const EllipseCoverage::Runs *EllipseCoverage::Placed(const QImage &drawing, QRect corners,
                                                     int penWidth, const Painting &paint)
{
    const qreal ratio = drawing.devicePixelRatio();
    if (ratio != std::floor(ratio) || corners.width() > MaxShapeSide ||
        corners.height() > MaxShapeSide ||
        !drawing.rect().contains(StrokeBounds(
            corners.topLeft(), corners.topLeft() + QPoint(corners.width(), corners.height()),
            penWidth, ratio)))
        return nullptr;
    const Key key{corners.size(), penWidth, int(ratio)};
    auto found = shapes.find(key);
    if (found == shapes.end()) {
        if (shapes.size() >= MaxKnownShapes)
            shapes.clear();
        found = shapes.emplace(key, Learn(key, paint)).first;
    }
    const QPoint at = corners.topLeft() * int(ratio);
    Place(found->second.outline, at, placed.outline);
    Place(found->second.fill, at, placed.fill);
    return &placed;
}

// Paints the ellipse once with its corner at (Margin, Margin) on a blank image of the drawing's
// pixel ratio, then reads back which pixels took the outline's mark and which the fill's.
EllipseCoverage::Runs EllipseCoverage::Learn(const Key &key, const Painting &paint)
{
    const int side = MaxShapeSide + 2 * Margin + std::max(1, key.penWidth) + 4;
    if (scratch.devicePixelRatio() != key.ratio || scratch.width() < side * key.ratio) {
        scratch = QImage(side * key.ratio, side * key.ratio, QImage::Format_ARGB32_Premultiplied);
        scratch.setDevicePixelRatio(key.ratio);
    }
    scratch.fill(Qt::transparent);
    {
        QPainter painter(&scratch);
        PrepareStrokePainter(painter);
        painter.translate(Margin, Margin);
        paint(painter, OutlineMark, FillMark);
    }
    Runs runs;
    const QPoint origin(Margin * key.ratio, Margin * key.ratio);
    for (int y = 0; y < scratch.height(); ++y) {
        const auto *row = reinterpret_cast<const QRgb *>(scratch.constScanLine(y));
        for (int x = 0; x < scratch.width();) {
            const QRgb mark = row[x];
            const int start = x;
            while (x < scratch.width() && row[x] == mark)
                ++x;
            if (mark == OutlineMark)
                AddRun(runs.outline, y - origin.y(), start - origin.x(), x - start);
            else if (mark == FillMark)
                AddRun(runs.fill, y - origin.y(), start - origin.x(), x - start);
        }
    }
    return runs;
}
