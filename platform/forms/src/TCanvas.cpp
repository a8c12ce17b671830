#include "TCanvas.h"

#include "ColourConversion.h"
#include "EllipseCoverage.h"
#include "FontSubstitutes.h"
#include "FormSurface.h"
#include "LineCoverage.h"
#include "LineListRuns.h"
#include "StrokePainter.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPolygon>

#include <algorithm>
#include <array>
#include <optional>
#include <span>

namespace {

// Line lists whose runs are kept: a coast's water's edge is drawn in passes at two widths.
constexpr int KeptLists = 3;

// Where the outline's centre line runs so that the figure covers pixels x1 to x2 - 1 and y1 to
// y2 - 1. A wide outline straddles its path, half inside and half outside; a one-pixel outline
// covers the pixel at its path plus the right and bottom one, so its path ends a pixel short.
// Empty when the pen is too wide for the rectangle.
QRectF EllipsePath(const QRectF &corners, int penWidth)
{
    const qreal inset = penWidth == 1 ? 0.0 : penWidth / 2.0;
    const qreal shrink = penWidth == 1 ? 1.0 : penWidth;
    if (corners.width() <= shrink || corners.height() <= shrink)
        return {};
    return QRectF(corners.left() + inset, corners.top() + inset, corners.width() - shrink,
                  corners.height() - shrink);
}

// Fills the runs with colour, as the copy mode does (every pen colour is opaque), and tells
// whether any pixel was another colour before: a stroke drawn again as it was needs no repaint.
bool FillRuns(QImage &drawing, std::span<const PixelRun> runs, QRgb colour)
{
    uchar *const pixels = drawing.bits();
    const qsizetype stride = drawing.bytesPerLine();
    bool changed = false;
    for (const PixelRun &run : runs) {
        auto *const first = reinterpret_cast<QRgb *>(pixels + run.y * stride) + run.x;
        QRgb *const last = first + run.length;
        changed =
            changed || std::any_of(first, last, [colour](QRgb pixel) { return pixel != colour; });
        std::fill(first, last, colour);
    }
    return changed;
}

void PaintEllipse(QPainter &painter, QRectF corners, int penWidth, QColor penColour,
                  QColor brushColour)
{
    const QRectF path = EllipsePath(corners, std::max(1, penWidth));
    if (path.isEmpty()) {
        // All outline: a blob of the pen's colour filling the rectangle.
        painter.setPen(Qt::NoPen);
        painter.setBrush(penColour);
        painter.drawEllipse(corners);
    } else {
        painter.setPen(StrokePen(penColour, penWidth));
        painter.setBrush(brushColour);
        painter.drawEllipse(path);
    }
}

} // namespace

TCanvas::TCanvas(FormSurface &surface)
    : surface(surface), coverage(std::make_unique<LineCoverage>()),
      ellipseCoverage(std::make_unique<EllipseCoverage>())
{
    for (int list = 0; list < KeptLists; ++list)
        lastLists.push_back(std::make_unique<LineListRuns>());
}

TCanvas::~TCanvas() = default;

void TCanvas::MoveTo(int x, int y)
{
    penX = x;
    penY = y;
}

void TCanvas::LineTo(int x, int y)
{
    QImage &drawing = surface.Drawing();
    const bool changed =
        FillRuns(drawing, coverage->Runs(drawing, QLine(penX, penY, x, y), Pen.Width),
                 ToQColor(Pen.Color).rgba());
    // A handler that runs twice in a row draws the same strokes again; those need no repaint.
    if (changed)
        surface.DrawingChanged(TouchedArea({penX, penY}, {x, y}, Pen.Width));
    MoveTo(x, y);
}

void TCanvas::Lines(std::span<const TCanvasLine> lines)
{
    if (lines.empty())
        return;
    QImage &drawing = surface.Drawing();
    std::vector<QLine> ends;
    ends.reserve(lines.size());
    for (const TCanvasLine &line : lines)
        ends.emplace_back(line.X1, line.Y1, line.X2, line.Y2);
    // The list kept that holds these lines, else the one drawn longest ago, made the most recent.
    auto kept = std::ranges::find_if(lastLists, [&](const std::unique_ptr<LineListRuns> &list) {
        return list->Holds(drawing, ends, Pen.Width);
    });
    if (kept == lastLists.end())
        kept = lastLists.end() - 1;
    std::rotate(lastLists.begin(), kept, kept + 1);
    LineListRuns &list = *lastLists.front();
    list.Fit(*coverage, drawing, ends, Pen.Width);

    const std::span<const PixelRun> runs = list.Runs();
    const std::vector<std::uint32_t> &runEnds = list.Ends();
    // Neighbouring lines of a long coast mostly share a colour: it is converted once for each.
    TColor converted = lines.front().Color;
    QRgb colour = ToQColor(converted).rgba();
    const TCanvasLine *lastDrawn = nullptr;
    std::uint32_t first = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::uint32_t end = runEnds[i];
        if (lines[i].Color == clNone) {
            first = end;
            continue;
        }
        if (lines[i].Color != converted) {
            converted = lines[i].Color;
            colour = ToQColor(converted).rgba();
        }
        const bool changed = FillRuns(drawing, runs.subspan(first, end - first), colour);
        first = end;
        lastDrawn = &lines[i];
        if (changed)
            surface.DrawingChanged(
                TouchedArea({lines[i].X1, lines[i].Y1}, {lines[i].X2, lines[i].Y2}, Pen.Width));
    }
    if (lastDrawn) {
        Pen.Color = lastDrawn->Color;
        MoveTo(lastDrawn->X2, lastDrawn->Y2);
    }
}

void TCanvas::LinesCoveredLater(std::span<const TCanvasLine> lines)
{
    if (lines.empty())
        return;
    const QImage &drawing = surface.Drawing();
    std::vector<TCanvasLine> uncovered;
    for (const TCanvasLine &line : lines)
        if (!LineCoverage::CoveredByWider(drawing, QLine(line.X1, line.Y1, line.X2, line.Y2),
                                          Pen.Width))
            uncovered.push_back(line);
    Lines(uncovered);
    Pen.Color = lines.back().Color;
    MoveTo(lines.back().X2, lines.back().Y2);
}

void TCanvas::Ellipse(int x1, int y1, int x2, int y2)
{
    Ellipses(std::array{TCanvasEllipse{x1, y1, x2, y2, Pen.Color, Brush.Color}});
}

void TCanvas::Ellipses(std::span<const TCanvasEllipse> ellipses)
{
    if (ellipses.empty())
        return;
    QImage &drawing = surface.Drawing();
    const int penWidth = Pen.Width;
    std::optional<QPainter> painter;
    for (const TCanvasEllipse &e : ellipses) {
        const QRect rectangle(QPoint(std::min(e.X1, e.X2), std::min(e.Y1, e.Y2)),
                              QSize(std::abs(e.X2 - e.X1), std::abs(e.Y2 - e.Y1)));
        const QColor pen = ToQColor(e.PenColor);
        const QColor brush = ToQColor(e.BrushColor);
        const auto paint = [&rectangle, penWidth](QPainter &on, QRgb outline, QRgb fill) {
            PaintEllipse(on, QRectF(QPointF(0, 0), QSizeF(rectangle.size())), penWidth,
                         QColor::fromRgba(outline), QColor::fromRgba(fill));
        };
        if (const EllipseCoverage::Runs *runs =
                ellipseCoverage->Placed(drawing, rectangle, penWidth, paint)) {
            FillRuns(drawing, runs->fill, brush.rgba());
            FillRuns(drawing, runs->outline, pen.rgba());
        } else {
            if (!painter) {
                painter.emplace(&drawing);
                PrepareStrokePainter(*painter);
            }
            PaintEllipse(*painter, QRectF(rectangle), penWidth, pen, brush);
        }
        surface.DrawingChanged(TouchedArea({e.X1, e.Y1}, {e.X2, e.Y2}, penWidth));
    }
    Pen.Color = ellipses.back().PenColor;
    Brush.Color = ellipses.back().BrushColor;
}

void TCanvas::FillPolygon(std::span<const TCanvasPoint> points)
{
    FillPolygons(points, std::array{TCanvasPolygon{points.size(), Brush.Color}});
}

void TCanvas::FillPolygons(std::span<const TCanvasPoint> points,
                           std::span<const TCanvasPolygon> polygons)
{
    FillPolygonsIn(points, polygons, nullptr);
}

void TCanvas::FillPolygons(std::span<const TCanvasPoint> points,
                           std::span<const TCanvasPolygon> polygons, const TCanvasRect &clip)
{
    FillPolygonsIn(points, polygons, &clip);
}

void TCanvas::FillPolygonsIn(std::span<const TCanvasPoint> points,
                             std::span<const TCanvasPolygon> polygons, const TCanvasRect *clip)
{
    QImage &drawing = surface.Drawing();
    // Beyond the drawing by more than a pixel, a polygon fills none of it.
    QRect reached =
        QRect(QPoint(0, 0), drawing.deviceIndependentSize().toSize()).adjusted(-2, -2, 2, 2);
    const QRect clipRect =
        clip ? QRect(QPoint(clip->Left, clip->Top), QPoint(clip->Right - 1, clip->Bottom - 1))
             : QRect();
    if (clip)
        reached = reached.intersected(clipRect);
    if (reached.isEmpty())
        return;
    std::optional<QPainter> painter;
    std::optional<TColor> brushColour;
    QPolygon polygon;
    std::size_t first = 0;
    for (const TCanvasPolygon &each : polygons) {
        const std::span<const TCanvasPoint> corners = points.subspan(first, each.Count);
        first += each.Count;
        if (corners.size() < 3)
            continue;
        polygon.clear();
        polygon.reserve(qsizetype(corners.size()));
        for (const TCanvasPoint &point : corners)
            polygon.append(QPoint(point.X, point.Y));
        const QRect box = polygon.boundingRect();
        // A polygon all in one row or one column of pixels has no inside to fill: a coast's
        // islets seen from afar are thousands of them.
        if (!box.intersects(reached) || box.width() == 1 || box.height() == 1)
            continue;
        if (!painter) {
            painter.emplace(&drawing);
            PrepareStrokePainter(*painter);
            painter->setPen(Qt::NoPen);
            if (clip)
                painter->setClipRect(clipRect);
        }
        // A coast's thousands of islands share one colour: the brush is set when it changes.
        if (!brushColour || *brushColour != each.Color) {
            painter->setBrush(ToQColor(each.Color));
            brushColour = each.Color;
        }
        painter->drawPolygon(polygon, Qt::WindingFill);
        const QRect bounds = box.intersected(surface.rect()).intersected(reached);
        if (!bounds.isEmpty())
            surface.DrawingChanged(TouchedArea(bounds.topLeft(), bounds.bottomRight(), 1));
    }
}

void TCanvas::TextOut(int x, int y, const std::string &text)
{
    const QRect box(x, y, TextWidth(text), TextHeight(text));
    if (box.isEmpty())
        return;
    {
        QPainter painter(&surface.Drawing());
        painter.setClipRect(box);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.fillRect(box, ToQColor(Brush.Color));
        painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
        painter.setFont(ToQFont(Font));
        painter.setPen(ToQColor(Font.Color));
        const QFontMetrics metrics(painter.font());
        painter.drawText(QPoint(x, y + metrics.ascent()), QString::fromStdString(text));
    }
    surface.DrawingChanged(box);
}

int TCanvas::TextWidth(const std::string &text) const
{
    return QFontMetrics(ToQFont(Font)).horizontalAdvance(QString::fromStdString(text));
}

int TCanvas::TextHeight(const std::string &) const
{
    return QFontMetrics(ToQFont(Font)).height();
}
