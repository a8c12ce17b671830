// The chart's part of the client surface: the wheel, drags, double-clicks, pinches and keys it
// takes, and the drawing moved under the pointer while a drag goes on.
#include "ColourConversion.h"
#include "FormSurface.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QNativeGestureEvent>
#include <QPainter>
#include <QWheelEvent>

#include <optional>

namespace {

// A notch of a mouse wheel, in Qt's eighths of a degree.
constexpr double NotchAngle = 120;

// Keys held with Ctrl, Alt or Meta give nothing and so stay free for other uses. Shift is let
// through, as many keyboards need it to type a plus.
std::optional<ChartKey> ChartKeyOf(const QKeyEvent &event)
{
    if (event.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return std::nullopt;
    switch (event.key()) {
    case Qt::Key_Left:
        return ChartKey::Left;
    case Qt::Key_Right:
        return ChartKey::Right;
    case Qt::Key_Up:
        return ChartKey::Up;
    case Qt::Key_Down:
        return ChartKey::Down;
    case Qt::Key_Plus:
    // On keyboards where plus is the shifted equals key, this zooms in without Shift.
    case Qt::Key_Equal:
        return ChartKey::ZoomIn;
    case Qt::Key_Minus:
        return ChartKey::ZoomOut;
    case Qt::Key_0:
        return ChartKey::Fit;
    case Qt::Key_Escape:
        return ChartKey::Escape;
    default:
        return std::nullopt;
    }
}

} // namespace

// Only the pointer is kept, so the ChartInput has to live until another call replaces it. An empty
// area also gives up the focus, so that keys no longer come to a surface without a chart.
void FormSurface::SetChart(QRect area, const ChartInput *chartInput)
{
    chartArea = area;
    input = chartInput;
    if (chartArea.isEmpty() && hasFocus())
        clearFocus();
}

// True also means that `input` is not null; the handlers test this first and then use `input`
// without checking again.
bool FormSurface::TakesPointerAt(QPointF at) const
{
    return input != nullptr && chartArea.contains(at.toPoint());
}

void FormSurface::wheelEvent(QWheelEvent *event)
{
    if (!TakesPointerAt(event->position()) || !input->Wheel) {
        QWidget::wheelEvent(event);
        return;
    }
    event->accept();
    // One notch up is 120 units and gives 1; a fine-grained wheel or touchpad sending -60 gives
    // -0.5. Purely sideways scrolling gives 0 and is accepted without a call.
    const double notches = event->angleDelta().y() / NotchAngle;
    if (notches != 0)
        input->Wheel(event->position().toPoint().x(), event->position().toPoint().y(), notches);
}

// Called first by event(), where true ends the handling and false lets the event go on to the
// usual treatment.
bool FormSurface::Pinched(QEvent *event)
{
    if (event->type() != QEvent::NativeGesture)
        return false;
    const auto *gesture = static_cast<QNativeGestureEvent *>(event);
    if (gesture->gestureType() != Qt::ZoomNativeGesture || !TakesPointerAt(gesture->position()) ||
        !input->Pinch)
        return false;
    const QPoint at = gesture->position().toPoint();
    // The gesture reports a relative change, so 0.1 becomes a factor of 1.1 and -0.1 a factor of
    // 0.9.
    input->Pinch(at.x(), at.y(), 1 + gesture->value());
    return true;
}

void FormSurface::mousePressEvent(QMouseEvent *event)
{
    if (!TakesPointerAt(event->position()) || event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    // The chart takes the keys from here on, yet Tab never lands on it.
    setFocus(Qt::MouseFocusReason);
    // From here until the left button's release the drag is under way, and it goes on even when
    // the pointer leaves the chart.
    dragFrom = event->position().toPoint();
    dragOffset = {};
}

void FormSurface::mouseMoveEvent(QMouseEvent *event)
{
    if (!dragFrom) {
        QWidget::mouseMoveEvent(event);
        return;
    }
    // Measured from the press and not from the last move, so the steps cannot add up to an error.
    // The drawing itself is untouched; paintEvent merely shows it shifted.
    dragOffset = event->position().toPoint() - *dragFrom;
    update(chartArea);
}

void FormSurface::mouseReleaseEvent(QMouseEvent *event)
{
    if (!dragFrom || event->button() != Qt::LeftButton) {
        QWidget::mouseReleaseEvent(event);
        return;
    }
    // Read before dragFrom is reset. The drag's state is then cleared ahead of the callbacks, so
    // whatever they draw or repaint is shown without the old shift.
    const QPoint moved = event->position().toPoint() - *dragFrom;
    dragFrom.reset();
    dragOffset = {};
    update(chartArea);
    // Pressed at (50, 40) and released at (62, 35), this reports (12, -5). A release on the very
    // point of the press counts as a click, even if the pointer strayed in between.
    if (!moved.isNull() && input != nullptr && input->Dragged)
        input->Dragged(moved.x(), moved.y());
    if (moved.isNull() && input != nullptr && input->Clicked) {
        const QPoint at = event->position().toPoint();
        input->Clicked(at.x(), at.y());
    }
}

void FormSurface::mouseDoubleClickEvent(QMouseEvent *event)
{
    // Qt sends the second press of a double-click here instead of to mousePressEvent, so no drag
    // starts and the first click has already been reported. Without a DoubleClick handler,
    // QWidget's version passes it on as an ordinary press.
    if (!TakesPointerAt(event->position()) || event->button() != Qt::LeftButton ||
        !input->DoubleClick) {
        QWidget::mouseDoubleClickEvent(event);
        return;
    }
    const QPoint at = event->position().toPoint();
    input->DoubleClick(at.x(), at.y());
}

void FormSurface::keyPressEvent(QKeyEvent *event)
{
    const std::optional<ChartKey> key = ChartKeyOf(*event);
    // The handler's answer says whether it used the key; a key it declines goes on to QWidget,
    // which leaves it for the parent.
    if (!key || input == nullptr || chartArea.isEmpty() || !input->Key || !input->Key(*key)) {
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
}

// The chart's part of the drawing moved by the drag so far, the background where it left; the
// rest as it is.
void FormSurface::PaintDragged(QPainter &painter, const QRegion &region)
{
    const QColor colour = ToQColor(background);
    const qreal ratio = drawing.devicePixelRatio();
    for (const QRect &area : region) {
        painter.fillRect(area, colour);
        const QRegion outside = QRegion(area).subtracted(chartArea);
        if (!outside.isEmpty()) {
            // The image is drawn over the whole area, so the clip is what keeps the unmoved chart
            // from appearing beneath the moved one.
            painter.setClipRegion(outside);
            painter.drawImage(area, drawing, QRectF(area.topLeft() * ratio, area.size() * ratio));
            painter.setClipping(false);
        }
        // Works back from the pixels to paint to the part of the drawing that lands there, cut to
        // the chart so that nothing from outside is dragged in. With a chart 100 wide and a drag
        // of 30 to the right, columns 0 to 69 are painted at 30 to 99, and 0 to 29 keep the
        // background.
        const QRect from =
            area.intersected(chartArea).translated(-dragOffset).intersected(chartArea);
        if (!from.isEmpty())
            painter.drawImage(from.translated(dragOffset), drawing,
                              QRectF(from.topLeft() * ratio, from.size() * ratio));
    }
}
