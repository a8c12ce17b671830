/*
 * Builds a panel that starts hidden over a surface; one call shows or updates it and another takes
 * it away. The button and the Esc shortcut share one handler, and the shortcut is enabled only
 * between those two calls.
 */
#include "ProgressPanel.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {

constexpr int PanelWidth = 320;
constexpr int BarSteps = 1000;

} // namespace

ProgressPanel::ProgressPanel(QWidget *surface)
    : QFrame(surface), text(new QLabel(this)), bar(new QProgressBar(this)),
      cancel(new QPushButton(QStringLiteral("Cancel"), this)),
      escape(new QShortcut(QKeySequence(Qt::Key_Escape), surface->window()))
{
    setObjectName(QStringLiteral("ProgressPanel"));
    setFrameShape(QFrame::StyledPanel);
    setAutoFillBackground(true);
    text->setWordWrap(true);
    bar->setRange(0, BarSteps);
    bar->setTextVisible(false);
    // Clicked or pressed by Esc, never by a key meant for the sliders.
    cancel->setFocusPolicy(Qt::NoFocus);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(text);
    layout->addWidget(bar);
    layout->addWidget(cancel, 0, Qt::AlignRight);
    escape->setContext(Qt::WindowShortcut);
    // The shortcut belongs to the whole window, so left enabled it would take Esc from the form
    // while no panel shows.
    escape->setEnabled(false);
    const auto pressed = [this] {
        // Calling an empty std::function throws, so an unset callback makes a press do nothing.
        if (isVisible() && Cancelled)
            Cancelled();
    };
    connect(cancel, &QPushButton::clicked, this, pressed);
    connect(escape, &QShortcut::activated, this, pressed);
    hide();
}

void ProgressPanel::ShowAt(QPoint centre, const QString &line, double fraction)
{
    text->setText(line);
    if (fraction < 0) {
        bar->setRange(0, 0);
    } else {
        // A busy update leaves the range at 0 to 0, so it is restored before the value: 0.25 then
        // sets 250 of 1000.
        bar->setRange(0, BarSteps);
        bar->setValue(int(std::lround(std::clamp(fraction, 0.0, 1.0) * BarSteps)));
    }
    // Centred where asked, but whole on the surface: a narrow chart does not cut it off.
    const QRect room = parentWidget()->rect();
    const QSize size(std::min(PanelWidth, room.width()), sizeHint().height());
    const QPoint corner = centre - QPoint(size.width() / 2, size.height() / 2);
    // The inner max keeps clamp's upper bound from falling below 0 when the surface is shorter
    // than the panel, which then starts at the top.
    setGeometry(QRect(QPoint(std::clamp(corner.x(), 0, std::max(0, room.width() - size.width())),
                             std::clamp(corner.y(), 0, std::max(0, room.height() - size.height()))),
                      size));
    escape->setEnabled(true);
    raise();
    show();
}

void ProgressPanel::HideAndStop()
{
    escape->setEnabled(false);
    hide();
}
