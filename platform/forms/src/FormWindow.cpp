#include "FormWindow.h"

#include "FormSurface.h"

#include <QCloseEvent>
#include <QScrollArea>
#include <QShowEvent>
#include <QVBoxLayout>

FormWindow::FormWindow() : scrollArea(new QScrollArea(this)), surface(new FormSurface(scrollArea))
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(scrollArea);
    scrollArea->setFrameShape(QFrame::NoFrame);
    scrollArea->setFocusPolicy(Qt::NoFocus);
    scrollArea->setWidgetResizable(true);
    scrollArea->setWidget(surface);
}

void FormWindow::SetOuterSize(QSize size)
{
    wantedOuterSize = size;
    outerSizePending = true;
    FitOuterSize();
}

QSize FormWindow::OuterSize() const
{
    return frameGeometry().size();
}

// The frame is known once it differs from the client geometry; before that (and always without
// a window manager) the whole size goes to the client.
void FormWindow::FitOuterSize()
{
    if (!outerSizePending)
        return;
    // A window that starts maximised or minimised takes its stored size when it comes back to
    // normal, so the size stays pending until it has been applied with the frame known.
    if (windowState() & (Qt::WindowMaximized | Qt::WindowMinimized | Qt::WindowFullScreen))
        return;
    const QSize frame = frameGeometry().size() - geometry().size();
    resize(wantedOuterSize - frame);
    if (isVisible() && frame != QSize(0, 0))
        outerSizePending = false;
}

bool FormWindow::event(QEvent *event)
{
    const bool result = QWidget::event(event);
    switch (event->type()) {
    case QEvent::Move: // a reparenting window manager moves the client into its new frame
    case QEvent::Show:
    case QEvent::WindowStateChange:
        FitOuterSize();
        break;
    case QEvent::ApplicationPaletteChange:
        if (PaletteChanged)
            PaletteChanged();
        break;
    default:
        break;
    }
    return result;
}

void FormWindow::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (!event->spontaneous() && Shown)
        Shown();
}

void FormWindow::closeEvent(QCloseEvent *event)
{
    QWidget::closeEvent(event);
    if (Closed)
        Closed();
}
