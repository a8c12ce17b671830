#include "FormWindow.h"

#include "FormSurface.h"

#include <QCloseEvent>
#include <QDropEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QScrollArea>
#include <QShowEvent>
#include <QTimer>

namespace {

// The first local file a drag carries; empty when it carries none.
QString FirstLocalFile(const QMimeData *data)
{
    if (data && data->hasUrls())
        for (const QUrl &url : data->urls())
            if (url.isLocalFile() && !url.toLocalFile().isEmpty())
                return url.toLocalFile();
    return {};
}

} // namespace

// Drops are always let in at the window; whether one is welcome is asked as each drag arrives.
FormWindow::FormWindow() : surface(new FormSurface(this))
{
    setAcceptDrops(true);
}

void FormWindow::SetClientExtent(QSize extent)
{
    surface->setMinimumSize(extent);
    FitSurface();
}

void FormWindow::FitSurface()
{
    if (scrollArea) {
        scrollArea->setGeometry(rect());
        return;
    }
    // A window not on screen yet may still be given its size; only a shown one is judged small.
    const QSize client = size().expandedTo(surface->minimumSize());
    if (isVisible() && client != size())
        MakeScrollArea();
    else
        surface->setGeometry(QRect(QPoint(0, 0), client));
}

// Once made, the scroll area stays: its scroll bars come and go with the window's size.
void FormWindow::MakeScrollArea()
{
    // Moving the surface into the scroll area hides it for a moment, which moves the focus away.
    QWidget *focused = focusWidget();
    if (focused && !surface->isAncestorOf(focused))
        focused = nullptr;

    scrollArea = new QScrollArea(this);
    scrollArea->setFrameShape(QFrame::NoFrame);
    scrollArea->setFocusPolicy(Qt::NoFocus);
    scrollArea->setWidgetResizable(true);
    scrollArea->setWidget(surface);
    scrollArea->setGeometry(rect());
    scrollArea->show();
    if (focused)
        focused->setFocus(Qt::OtherFocusReason);
}

void FormWindow::SetOuterSize(QSize size)
{
    wantedOuterSize = size;
    outerSizePending = true;
    fitsWithFrame = 0;
    FitOuterSize();
}

void FormWindow::SetOuterPosition(QPoint position)
{
    wantedOuterPosition = position;
    move(position);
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
    const QSize frame = frameGeometry().size() - geometry().size();
    // A window that starts maximised or minimised takes its stored size when it comes back to
    // normal, so the size stays pending until the outer frame measures what was asked.
    if (windowState() & (Qt::WindowMaximized | Qt::WindowMinimized | Qt::WindowFullScreen)) {
        if (windowState() & Qt::WindowMaximized)
            maximisedFrame = frame;
        return;
    }
    resize(wantedOuterSize - frame);
    if (!isVisible() || frame == QSize(0, 0))
        return;
    // Right after un-maximising, the frame on record can still be the maximised one (no
    // borders), and no event may follow when the window manager puts the normal frame back: a
    // size that matches with the stale frame is no proof, so look again shortly. A window manager
    // that will not give the size gets a bounded number of tries, not a fight.
    const bool staleFrame = maximisedFrame && frame == *maximisedFrame;
    // Coming back from maximised, the place on record is the maximised one too, and the resize
    // above sent it along: once the normal frame is known, put the frame back where it belongs.
    if (maximisedFrame && !staleFrame && wantedOuterPosition)
        move(*wantedOuterPosition);
    if (++fitsWithFrame >= MaxFitsWithFrame)
        outerSizePending = false;
    else if (staleFrame)
        QTimer::singleShot(FrameRecheckMs, this, [this] { FitOuterSize(); });
    else if (frameGeometry().size() == wantedOuterSize)
        outerSizePending = false;
}

// Once the window has its stored size, a size or place given to it while it is neither maximised
// nor minimised is the user's, and becomes the one stored.
void FormWindow::KeepUsersGeometry()
{
    if (outerSizePending || !isVisible() || windowState() != Qt::WindowNoState)
        return;
    wantedOuterSize = frameGeometry().size();
    wantedOuterPosition = frameGeometry().topLeft();
}

bool FormWindow::event(QEvent *event)
{
    const bool result = QWidget::event(event);
    switch (event->type()) {
    case QEvent::Move: // a reparenting window manager moves the client into its new frame
    case QEvent::Resize:
        FitOuterSize();
        KeepUsersGeometry();
        break;
    case QEvent::WindowStateChange:
        // Maximised now: coming back, the window takes its stored size and place again.
        if (windowState() & Qt::WindowMaximized) {
            outerSizePending = true;
            fitsWithFrame = 0;
        }
        FitOuterSize();
        break;
    case QEvent::Show:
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

void FormWindow::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    FitSurface();
    if (Resized)
        Resized();
}

void FormWindow::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    FitSurface();
    if (!event->spontaneous() && Shown)
        Shown();
}

void FormWindow::closeEvent(QCloseEvent *event)
{
    QWidget::closeEvent(event);
    if (Closed)
        Closed();
}

// The local file a drag or drop brings that the window takes; empty when it takes none.
QString FormWindow::WelcomeFile(QDropEvent *event) const
{
    const QString path = TakesDrops && TakesDrops() ? FirstLocalFile(event->mimeData()) : QString();
    if (path.isEmpty())
        event->ignore();
    else
        event->acceptProposedAction();
    return path;
}

void FormWindow::TakeFileDropsOn(QWidget *control)
{
    control->installEventFilter(this);
    for (QWidget *part : control->findChildren<QWidget *>())
        part->installEventFilter(this);
}

void FormWindow::KeepShortcutKeys(const QKeySequence &keys)
{
    shortcutKeys.append(keys);
}

bool FormWindow::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::ShortcutOverride: {
        // Filtered out, the override stays unclaimed and the window's shortcut runs.
        const QKeySequence pressed(static_cast<QKeyEvent *>(event)->keyCombination());
        if (shortcutKeys.contains(pressed))
            return true;
        break;
    }
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop: {
        auto *drop = static_cast<QDropEvent *>(event);
        if (!TakesDrops || !TakesDrops() || FirstLocalFile(drop->mimeData()).isEmpty())
            break; // none the window takes: the control's own business
        if (event->type() == QEvent::Drop)
            dropEvent(drop);
        else
            WelcomeFile(drop);
        return true;
    }
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

void FormWindow::dragEnterEvent(QDragEnterEvent *event)
{
    WelcomeFile(event);
}

void FormWindow::dragMoveEvent(QDragMoveEvent *event)
{
    WelcomeFile(event);
}

// The file is taken once the drop is over: the program it came from waits for the drop to end,
// and opening a file can take a while or bring up a message box.
void FormWindow::dropEvent(QDropEvent *event)
{
    const QString path = WelcomeFile(event);
    if (!path.isEmpty())
        QMetaObject::invokeMethod(
            this,
            [this, path] {
                if (FileDropped)
                    FileDropped(path);
            },
            Qt::QueuedConnection);
}
