#include "PictureView.h"

#include <QPaintEvent>
#include <QPainter>

#include <cstdio>

PictureView::PictureView(QWidget *parent) : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent, false);
}

void PictureView::paintEvent(QPaintEvent *event)
{
    if (Picture.Empty())
        return;
    // The first paint decodes; a picture that fails to decode stays a null image and draws nothing.
    // Its header read, so loading said nothing: say why here, once, as loading does.
    const int decodesBefore = Picture.DecodeCount();
    const QImage &pixels = Picture.Decoded();
    if (pixels.isNull() && Picture.DecodeCount() != decodesBefore)
        std::fprintf(stderr, "cannot show the picture: %s\n", Picture.Error().c_str());
    const QRect area = event->rect() & pixels.rect();
    if (area.isEmpty())
        return;
    QPainter painter(this);
    painter.drawImage(area.topLeft(), pixels, area);
}
