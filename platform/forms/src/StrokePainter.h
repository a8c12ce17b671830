#pragma once
#include <QColor>
#include <QPen>
#include <QPoint>
#include <QRect>

class QPainter;

// How every canvas stroke is made: solid, unantialiased, replacing the pixels under it.
void PrepareStrokePainter(QPainter &painter);
// A solid pen of this width (at least one pixel) with round ends and joins.
QPen StrokePen(const QColor &colour, int width);
// The logical pixels a figure between two corners can touch with a pen of this width, with a
// margin.
QRect TouchedArea(QPoint corner1, QPoint corner2, int penWidth);
// The same, in the device pixels of an image with this pixel ratio.
QRect StrokeBounds(QPoint corner1, QPoint corner2, int penWidth, qreal ratio);
