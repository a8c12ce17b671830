#include "StrokePainter.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

void PrepareStrokePainter(QPainter &painter)
{
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    // Centres each stroke on its logical pixel when a logical pixel is several device pixels,
    // so the chart scales as a whole with the screen; at one device pixel it is no shift.
    const qreal ratio = painter.device()->devicePixelRatioF();
    const qreal shift = 0.5 - 0.5 / ratio;
    painter.translate(shift, shift);
}

QPen StrokePen(const QColor &colour, int width)
{
    return QPen(colour, std::max(1, width), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

QRect TouchedArea(QPoint corner1, QPoint corner2, int penWidth)
{
    const int reach = std::max(1, penWidth) / 2 + 2;
    return QRect(QPoint(std::min(corner1.x(), corner2.x()), std::min(corner1.y(), corner2.y())),
                 QPoint(std::max(corner1.x(), corner2.x()), std::max(corner1.y(), corner2.y())))
        .adjusted(-reach, -reach, reach, reach);
}

QRect StrokeBounds(QPoint corner1, QPoint corner2, int penWidth, qreal ratio)
{
    const QRect touched = TouchedArea(corner1, corner2, penWidth);
    // At a whole-number ratio the scaled corners are whole already: the aligned rectangle is
    // the scaled one, worked out in integers as every stroke asks for it.
    if (ratio == 1)
        return touched;
    if (ratio == std::floor(ratio) && ratio <= 16) {
        const int scale = int(ratio);
        return QRect(touched.topLeft() * scale, touched.size() * scale);
    }
    const QRectF logical = touched;
    return QRectF(logical.topLeft() * ratio, logical.size() * ratio).toAlignedRect();
}
