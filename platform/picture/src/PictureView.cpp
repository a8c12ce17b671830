#include "PictureView.h"

#include <QPaintEvent>
#include <QPainter>

PictureView::PictureView(QWidget *parent) : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent, false);
}

void PictureView::paintEvent(QPaintEvent *event)
{
    if (Picture.Empty())
        return;
    // The first paint decodes; a picture that fails to decode stays a null image and draws nothing.
    const QImage &pixels = Picture.Decoded();
    const QRect area = event->rect() & pixels.rect();
    if (area.isEmpty())
        return;
    QPainter painter(this);
    painter.drawImage(area.topLeft(), pixels, area);
}
