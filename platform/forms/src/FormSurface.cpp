#include "FormSurface.h"

#include "ColourConversion.h"
#include "SurfaceAccessible.h"

#include <QHelpEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QToolTip>

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

constexpr int MaxDeviceRowsPerBand = 64;

} // namespace

FormSurface::FormSurface(QWidget *parent) : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    DescribeSurfacesOnRequest();
}

bool FormSurface::event(QEvent *event)
{
    if (Pinched(event))
        return true;
    if (event->type() != QEvent::ToolTip || !HintAt)
        return QWidget::event(event);
    const auto *help = static_cast<QHelpEvent *>(event);
    const QString hint = HintAt(help->pos());
    if (hint.isEmpty()) {
        QToolTip::hideText();
        event->ignore();
        return true;
    }
    // The hint stays while the pointer keeps to the few pixels around where it rests, and goes
    // when it moves on to where another hint (or none) belongs.
    QToolTip::showText(help->globalPos(), hint, this,
                       QRect(help->pos() - QPoint(2, 2), QSize(5, 5)));
    return true;
}

void FormSurface::SetBackground(TColor colour)
{
    background = colour;
    update();
}

QImage &FormSurface::Drawing()
{
    FitDrawing();
    return drawing;
}

void FormSurface::DrawingChanged(const QRect &area)
{
    // One repaint request for everything an event draws, made when the loop next turns.
    if (changed.IsEmpty())
        QMetaObject::invokeMethod(
            this, [this] { update(changed.Take()); }, Qt::QueuedConnection);
    changed.Mark(area);
}

void FormSurface::ClearDrawing()
{
    if (!drawing.isNull())
        drawing.fill(Qt::transparent);
}

void FormSurface::paintEvent(QPaintEvent *event)
{
    // Nothing drawn yet: the background alone, with no image made for it.
    if (!drawing.isNull())
        FitDrawing();
    QPainter painter(this);
    if (!dragOffset.isNull() && !drawing.isNull()) {
        PaintDragged(painter, event->region());
        return;
    }
    const QColor colour = ToQColor(background);
    const qreal ratio = drawing.isNull() ? devicePixelRatioF() : drawing.devicePixelRatio();
    // Qt's raster engine hands any fill or blit taller than about a hundred device rows to its
    // thread pool and waits for the workers; for the few hundred rows of a repaint that hand-off
    // costs more than the blit. Bands shorter than that stay on this thread.
    const int bandRows = std::max(1, int(MaxDeviceRowsPerBand / ratio));
    for (const QRect &area : event->region()) {
        for (int top = area.top(); top <= area.bottom(); top += bandRows) {
            const QRectF band(area.left(), top, area.width(),
                              std::min(bandRows, area.bottom() + 1 - top));
            painter.fillRect(band, colour);
            if (!drawing.isNull())
                painter.drawImage(band, drawing,
                                  QRectF(band.topLeft() * ratio, band.size() * ratio));
        }
    }
    for (std::function<void()> &action : std::exchange(afterPaint, {}))
        QMetaObject::invokeMethod(this, std::move(action), Qt::QueuedConnection);
}

void FormSurface::AfterNextPaint(std::function<void()> action)
{
    afterPaint.push_back(std::move(action));
    update();
}

void FormSurface::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // Nothing drawn yet, nothing to keep: the image is made when the canvas is first used.
    if (!drawing.isNull())
        FitDrawing();
}

// Keeps the backing image at least as large as the surface and at the screen's device pixel
// ratio. It never shrinks, so a drawing outside a shrunken window is still there when the window
// grows again.
void FormSurface::FitDrawing()
{
    const qreal ratio = devicePixelRatioF();
    // An unshown form has not laid out its surface yet; its window size is the best guess.
    const QSize logical =
        size().expandedTo(minimumSize()).expandedTo(window()->size()).expandedTo({1, 1});
    const QSize needed(int(std::ceil(logical.width() * ratio)),
                       int(std::ceil(logical.height() * ratio)));

    if (!drawing.isNull() && drawing.devicePixelRatio() != ratio) {
        const QSizeF oldLogical = drawing.deviceIndependentSize();
        QImage rescaled = drawing.scaled(int(std::ceil(oldLogical.width() * ratio)),
                                         int(std::ceil(oldLogical.height() * ratio)),
                                         Qt::IgnoreAspectRatio, Qt::FastTransformation);
        rescaled.setDevicePixelRatio(ratio);
        drawing = rescaled;
    }
    if (!drawing.isNull() && drawing.width() >= needed.width() &&
        drawing.height() >= needed.height())
        return;

    QImage grown(needed.expandedTo(drawing.size()), QImage::Format_ARGB32_Premultiplied);
    grown.setDevicePixelRatio(ratio);
    grown.fill(Qt::transparent);
    if (!drawing.isNull()) {
        QPainter painter(&grown);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.drawImage(QPoint(0, 0), drawing);
    }
    drawing = grown;
}
