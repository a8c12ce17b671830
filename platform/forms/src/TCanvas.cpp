#include "TCanvas.h"

#include "ColourConversion.h"
#include "FormSurface.h"

#include <QPainter>

#include <algorithm>

namespace {

QPen ToQPen(const TPen &pen)
{
    return QPen(ToQColor(pen.Color), std::max(1, pen.Width), Qt::SolidLine, Qt::RoundCap,
                Qt::RoundJoin);
}

void PreparePainter(QPainter &painter)
{
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    // Centres each stroke on its logical pixel when a logical pixel is several device pixels,
    // so the chart scales as a whole with the screen; at one device pixel it is no shift.
    const qreal ratio = painter.device()->devicePixelRatioF();
    const qreal shift = 0.5 - 0.5 / ratio;
    painter.translate(shift, shift);
}

// The area a figure between two corners can touch with a pen of this width, with a margin.
QRect TouchedArea(int x1, int y1, int x2, int y2, int penWidth)
{
    const int reach = std::max(1, penWidth) / 2 + 2;
    return QRect(QPoint(std::min(x1, x2), std::min(y1, y2)),
                 QPoint(std::max(x1, x2), std::max(y1, y2)))
        .adjusted(-reach, -reach, reach, reach);
}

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

} // namespace

TCanvas::TCanvas(FormSurface &surface) : surface(surface) {}

void TCanvas::MoveTo(int x, int y)
{
    penX = x;
    penY = y;
}

void TCanvas::LineTo(int x, int y)
{
    {
        QPainter painter(&surface.Drawing());
        PreparePainter(painter);
        painter.setPen(ToQPen(Pen));
        painter.drawLine(penX, penY, x, y);
    }
    surface.DrawingChanged(TouchedArea(penX, penY, x, y, Pen.Width));
    MoveTo(x, y);
}

void TCanvas::Ellipse(int x1, int y1, int x2, int y2)
{
    {
        QPainter painter(&surface.Drawing());
        PreparePainter(painter);
        const QRectF corners = QRectF(QPointF(x1, y1), QPointF(x2, y2)).normalized();
        const QRectF path = EllipsePath(corners, std::max(1, Pen.Width));
        if (path.isEmpty()) {
            // All outline: a blob of the pen's colour filling the rectangle.
            painter.setPen(Qt::NoPen);
            painter.setBrush(ToQColor(Pen.Color));
            painter.drawEllipse(corners);
        } else {
            painter.setPen(ToQPen(Pen));
            painter.setBrush(ToQColor(Brush.Color));
            painter.drawEllipse(path);
        }
    }
    surface.DrawingChanged(TouchedArea(x1, y1, x2, y2, Pen.Width));
}
