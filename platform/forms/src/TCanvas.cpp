#include "TCanvas.h"

#include "ColourConversion.h"
#include "FontSubstitutes.h"
#include "FormSurface.h"
#include "LineCoverage.h"
#include "LineListRuns.h"
#include "StrokePainter.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPolygon>

#include <algorithm>
#include <span>

namespace {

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

} // namespace

TCanvas::TCanvas(FormSurface &surface)
    : surface(surface), coverage(std::make_unique<LineCoverage>()),
      lastList(std::make_unique<LineListRuns>())
{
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
    lastList->Fit(*coverage, drawing, ends, Pen.Width);

    const std::span<const PixelRun> runs = lastList->Runs();
    const std::vector<std::uint32_t> &runEnds = lastList->Ends();
    // Neighbouring lines of a long coast mostly share a colour: it is converted once for each.
    TColor converted = lines.front().Color;
    QRgb colour = ToQColor(converted).rgba();
    std::uint32_t first = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].Color != converted) {
            converted = lines[i].Color;
            colour = ToQColor(converted).rgba();
        }
        const bool changed = FillRuns(drawing, runs.subspan(first, runEnds[i] - first), colour);
        first = runEnds[i];
        if (changed)
            surface.DrawingChanged(
                TouchedArea({lines[i].X1, lines[i].Y1}, {lines[i].X2, lines[i].Y2}, Pen.Width));
    }
    Pen.Color = lines.back().Color;
    MoveTo(lines.back().X2, lines.back().Y2);
}

void TCanvas::Ellipse(int x1, int y1, int x2, int y2)
{
    {
        QPainter painter(&surface.Drawing());
        PrepareStrokePainter(painter);
        const QRectF corners = QRectF(QPointF(x1, y1), QPointF(x2, y2)).normalized();
        const QRectF path = EllipsePath(corners, std::max(1, Pen.Width));
        if (path.isEmpty()) {
            // All outline: a blob of the pen's colour filling the rectangle.
            painter.setPen(Qt::NoPen);
            painter.setBrush(ToQColor(Pen.Color));
            painter.drawEllipse(corners);
        } else {
            painter.setPen(StrokePen(ToQColor(Pen.Color), Pen.Width));
            painter.setBrush(ToQColor(Brush.Color));
            painter.drawEllipse(path);
        }
    }
    surface.DrawingChanged(TouchedArea({x1, y1}, {x2, y2}, Pen.Width));
}

void TCanvas::FillPolygon(std::span<const TCanvasPoint> points)
{
    if (points.size() < 3)
        return;
    QPolygon polygon;
    polygon.reserve(qsizetype(points.size()));
    for (const TCanvasPoint &point : points)
        polygon.append(QPoint(point.X, point.Y));
    {
        QPainter painter(&surface.Drawing());
        PrepareStrokePainter(painter);
        painter.setPen(Qt::NoPen);
        painter.setBrush(ToQColor(Brush.Color));
        painter.drawPolygon(polygon, Qt::WindingFill);
    }
    const QRect bounds = polygon.boundingRect().intersected(surface.rect());
    if (!bounds.isEmpty())
        surface.DrawingChanged(TouchedArea(bounds.topLeft(), bounds.bottomRight(), 1));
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
