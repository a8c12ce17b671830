#include "PictureView.h"

#include "PlatformLog.h"

#include <QPaintEvent>
#include <QPainter>

#include <algorithm>

namespace {

constexpr int MaxDeviceRowsPerBand = 64;

} // namespace

PictureView::PictureView(QWidget *parent) : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent, false);
}

void PictureView::paintEvent(QPaintEvent *event)
{
    if (Picture.Empty())
        return;
    // A picture that fails to decode stays a null image and draws nothing. Its header read, so
    // loading said nothing: say why here, once for each decode, as loading does.
    const QImage &pixels = Picture.Decoded();
    if (pixels.isNull() && Picture.DecodeCount() != decodeReported) {
        decodeReported = Picture.DecodeCount();
        PlatformWarning("cannot show the picture: " + QString::fromStdString(Picture.Error()));
    }
    const QRect area = event->rect() & pixels.rect();
    if (area.isEmpty())
        return;
    // Qt's raster engine converts a picture taller than about a hundred device rows on its thread
    // pool, starting worker threads for the first paint; bands shorter than that stay on this
    // thread.
    const int bandRows = std::max(1, int(MaxDeviceRowsPerBand / devicePixelRatioF()));
    QPainter painter(this);
    for (int top = area.top(); top <= area.bottom(); top += bandRows) {
        const QRect band(area.left(), top, area.width(),
                         std::min(bandRows, area.bottom() + 1 - top));
        painter.drawImage(band.topLeft(), pixels, band);
    }
}
