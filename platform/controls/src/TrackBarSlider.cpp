/*
 * Turns key, mouse and wheel events on a horizontal slider into Stepped calls made after the value
 * has changed. QSlider handles most events first, while the actionTriggered connection counts its
 * steps in pendingSteps; ReportSteps then pays that count out, and ReportEnd adds one more call
 * once the movement is over. A plain Space and the keys that wrap are dealt with before the base
 * class sees them.
 */
#include "TrackBarSlider.h"

#include "TrackBarStyle.h"

#include <QKeyEvent>
#include <QMouseEvent>

namespace {

bool MovesTheThumb(int key)
{
    switch (key) {
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Home:
    case Qt::Key_End:
        return true;
    default:
        return false;
    }
}

} // namespace

TrackBarSlider::TrackBarSlider(QWidget *parent) : QSlider(Qt::Horizontal, parent)
{
    auto *style = new TrackBarStyle;
    // setStyle takes no ownership, so the slider is made the parent and deletes the style.
    style->setParent(this);
    setStyle(style);
    setSingleStep(1);
    setPageStep(2);
    setTickPosition(QSlider::TicksBelow);
    setTickInterval(1);
    connect(this, &QAbstractSlider::actionTriggered, [this] { ++pendingSteps; });
}

bool TrackBarSlider::event(QEvent *event)
{
    if (event->type() == QEvent::KeyPress && SpacePressed) {
        const auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() == Qt::Key_Space && key->modifiers() == Qt::NoModifier) {
            if (!key->isAutoRepeat())
                SpacePressed();
            event->accept();
            return true;
        }
    }
    if (event->type() == QEvent::KeyPress && Wraps && WrapStep(*static_cast<QKeyEvent *>(event))) {
        event->accept();
        ReportSteps();
        return true;
    }
    const bool result = QSlider::event(event);
    if (event->type() == QEvent::Wheel && !event->isAccepted()) {
        // At an end of the range the base class triggers a move, then finds the value unchanged
        // and ignores the wheel, which would go on to scroll the window. A wheel that moves
        // nothing is no movement: nothing is reported, and it stops here.
        pendingSteps = 0;
        event->accept();
        return true;
    }
    ReportSteps();
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        // Only a press the slider accepted starts a movement, and only the release of the last
        // button held ends it.
        mouseMovement = mouseMovement || event->isAccepted();
        break;
    case QEvent::MouseButtonRelease:
        if (mouseMovement && static_cast<QMouseEvent *>(event)->buttons() == Qt::NoButton) {
            mouseMovement = false;
            ReportEnd();
        }
        break;
    case QEvent::KeyRelease: {
        const auto *key = static_cast<QKeyEvent *>(event);
        // A held key may send repeated releases; only the real one ends the movement.
        if (!key->isAutoRepeat() && MovesTheThumb(key->key()))
            ReportEnd();
        break;
    }
    case QEvent::Wheel:
        ReportEnd();
        break;
    default:
        break;
    }
    return result;
}

bool TrackBarSlider::WrapStep(const QKeyEvent &key)
{
    // Arrow keys can carry the keypad modifier, so it alone does not rule out wrapping.
    if (key.modifiers() & ~Qt::KeypadModifier)
        return false;
    int step = 0;
    switch (key.key()) {
    case Qt::Key_Right:
    case Qt::Key_Up:
        step = singleStep();
        break;
    case Qt::Key_Left:
    case Qt::Key_Down:
        step = -singleStep();
        break;
    case Qt::Key_PageUp:
        step = pageStep();
        break;
    case Qt::Key_PageDown:
        step = -pageStep();
        break;
    default:
        return false;
    }
    // Here the base class may reverse the keys' direction, so the sign chosen above could be
    // wrong.
    if (invertedControls() || (orientation() == Qt::Horizontal && isRightToLeft()))
        return false;
    const int moved = value() + step;
    if (moved >= minimum() && moved <= maximum())
        return false;
    const int positions = maximum() - minimum() + 1;
    // The remainder of a negative number is negative in C++, hence the added positions. With a
    // range of 0 to 9 and a page step of 2, paging up from 9 gives 11 and lands on 1; paging down
    // from 0 gives -2 and lands on 8.
    setValue(minimum() + ((moved - minimum()) % positions + positions) % positions);
    // setValue triggers no action, so the step is counted by hand.
    ++pendingSteps;
    return true;
}

void TrackBarSlider::ReportSteps()
{
    while (pendingSteps > 0) {
        // Counted down before the call, so a handler that brings events back here does not report
        // the same step twice.
        --pendingSteps;
        if (Stepped)
            Stepped();
    }
}

void TrackBarSlider::ReportEnd()
{
    if (Stepped)
        Stepped();
}
