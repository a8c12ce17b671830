#include "TForm.h"

#include "ColourConversion.h"
#include "FontSubstitutes.h"
#include "FormSurface.h"
#include "FormWindow.h"
#include "PlatformLog.h"
#include "ProgressPanel.h"
#include "TControl.h"

#include <QFileInfo>
#include <QIcon>
#include <QImageReader>
#include <QKeySequence>
#include <QPixmap>
#include <QShortcut>

#include <algorithm>

TForm::TForm()
    : Caption([this] { return window->windowTitle().toStdString(); },
              [this](const std::string &text) {
                  window->setWindowTitle(QString::fromStdString(text));
              }),
      Color([this] { return Surface()->Background(); },
            [this](const TColor &colour) { Surface()->SetBackground(colour); }),
      Left([this] { return window->frameGeometry().left(); },
           [this](const int &x) {
               window->SetOuterPosition({x, window->frameGeometry().top()});
           }),
      Top([this] { return window->frameGeometry().top(); },
          [this](const int &y) {
              window->SetOuterPosition({window->frameGeometry().left(), y});
          }),
      Width([this] { return window->OuterSize().width(); },
            [this](const int &w) {
                window->SetOuterSize({w, window->OuterSize().height()});
            }),
      Height([this] { return window->OuterSize().height(); },
             [this](const int &h) {
                 window->SetOuterSize({window->OuterSize().width(), h});
             }),
      window(std::make_unique<FormWindow>()), canvas(std::make_unique<TCanvas>(*window->Surface()))
{
    Canvas = canvas.get();
    window->Shown = [this] { Shown(); };
    window->Closed = [this] {
        if (Closed)
            Closed();
    };
    window->PaletteChanged = [this] { ApplyColours(); };
    window->Resized = [this] { Resized(); };
    Surface()->HintAt = [this](QPoint at) {
        return HintAt ? QString::fromStdString(HintAt(at.x(), at.y())) : QString();
    };
    Surface()->Description = [this] {
        return SurfaceDescription ? QString::fromStdString(SurfaceDescription()) : QString();
    };
    GuardChartInput();
    window->TakesDrops = [this] { return bool(FileDropped); };
    window->FileDropped = [this](const QString &path) {
        RaiseGuarded([this, path = path.toStdString()] {
            if (FileDropped)
                FileDropped(path);
        });
    };
    SetFont(font);
}

TForm::~TForm()
{
    // The controls go first: their widgets belong to the window.
    controls.clear();
}

FormSurface *TForm::Surface() const
{
    return window->Surface();
}

int TForm::ClientWidth() const
{
    return window->width();
}

int TForm::ClientHeight() const
{
    return window->height();
}

void TForm::Resized()
{
    if (resizeWaiting)
        return;
    resizeWaiting = true;
    // Goes with the window if the form goes first.
    QMetaObject::invokeMethod(
        window.get(),
        [this] {
            resizeWaiting = false;
            if (ClientWidth() == raisedWidth && ClientHeight() == raisedHeight)
                return;
            raisedWidth = ClientWidth();
            raisedHeight = ClientHeight();
            RaiseEvent(OnResize, this);
        },
        Qt::QueuedConnection);
}

// The chart's handlers as the surface calls them: an exception goes to the error box like any
// handler's.
void TForm::GuardChartInput()
{
    guardedChart.Wheel = [this](int x, int y, double notches) {
        RaiseGuarded([&] {
            if (Chart.Wheel)
                Chart.Wheel(x, y, notches);
        });
    };
    guardedChart.Pinch = [this](int x, int y, double scale) {
        RaiseGuarded([&] {
            if (Chart.Pinch)
                Chart.Pinch(x, y, scale);
        });
    };
    guardedChart.DoubleClick = [this](int x, int y) {
        RaiseGuarded([&] {
            if (Chart.DoubleClick)
                Chart.DoubleClick(x, y);
        });
    };
    guardedChart.Clicked = [this](int x, int y) {
        RaiseGuarded([&] {
            if (Chart.Clicked)
                Chart.Clicked(x, y);
        });
    };
    guardedChart.Dragged = [this](int dx, int dy) {
        RaiseGuarded([&] {
            if (Chart.Dragged)
                Chart.Dragged(dx, dy);
        });
    };
    guardedChart.Key = [this](ChartKey key) {
        bool taken = false;
        RaiseGuarded([&] { taken = Chart.Key && Chart.Key(key); });
        return taken;
    };
    guardedChart.Menu = [this] {
        std::vector<ChartMenuEntry> entries;
        RaiseGuarded([&] {
            if (Chart.Menu)
                entries = Chart.Menu();
        });
        for (ChartMenuEntry &entry : entries)
            if (entry.chosen)
                entry.chosen = [this, chosen = std::move(entry.chosen)] { RaiseGuarded(chosen); };
        return entries;
    };
}

void TForm::SetChartArea(int left, int top, int right, int bottom)
{
    Chart.left = left;
    Chart.top = top;
    Chart.right = right;
    Chart.bottom = bottom;
    Surface()->SetChart(QRect(QPoint(left, top), QPoint(right - 1, bottom - 1)), &guardedChart);
}

void TForm::SetFont(const TFont &newFont)
{
    font = newFont;
    Surface()->setFont(ToQFont(font));
    ApplyColours();
}

void TForm::SetIcon(const std::string &resourcePath)
{
    // Read with the reader its name asks for: left to guess, Qt loads image plugins to ask each
    // whether the file is theirs.
    const QString path = QString::fromStdString(resourcePath);
    QImageReader reader(path, QFileInfo(path).suffix().toLatin1());
    reader.setAutoDetectImageFormat(false);
    const QImage image = reader.read();
    if (image.isNull())
        throw Exception("Cannot load the window icon " + resourcePath);
    window->setWindowIcon(QIcon(QPixmap::fromImage(image)));
}

void TForm::Refresh()
{
    Surface()->ClearDrawing();
    // The surface sits inside the scroll area's viewport: repainting the top-level window alone
    // leaves the old drawing on screen, so the surface itself (with its controls) is repainted.
    Surface()->repaint();
}

void TForm::Wipe()
{
    Surface()->ClearDrawing();
    Surface()->DrawingChanged(Surface()->rect());
}

void TForm::ShowProgress(const std::string &text, double fraction, int centreX, int centreY)
{
    if (!progress) {
        progress = new ProgressPanel(Surface());
        progress->Cancelled = [this] { RaiseGuarded(OnProgressCancel); };
    }
    progress->ShowAt({centreX, centreY}, QString::fromStdString(text), fraction);
}

void TForm::HideProgress()
{
    if (progress)
        progress->HideAndStop();
}

bool TForm::ProgressShown() const
{
    return progress && !progress->isHidden();
}

void TForm::AfterNextFrame(std::function<void()> action)
{
    Surface()->AfterNextPaint([this, action = std::move(action)] { RaiseGuarded(action); });
}

void TForm::Show()
{
    ShowAs(ShowState::Normal);
}

void TForm::ShowAs(ShowState state)
{
    switch (state) {
    case ShowState::Normal:
        window->show();
        break;
    case ShowState::Maximized:
        window->showMaximized();
        break;
    case ShowState::Minimized:
        window->setAttribute(Qt::WA_ShowWithoutActivating);
        window->showMinimized();
        break;
    }
}

void TForm::Close()
{
    window->close();
}

void TForm::RaiseEvent(const TNotifyEvent &handler, TObject *sender) noexcept
{
    if (!handler)
        return;
    try {
        try {
            handler(sender);
        } catch (const std::exception &error) {
            ReportHandlerError(error);
        } catch (...) {
            ReportHandlerError(Exception("An unknown error occurred"));
        }
    } catch (...) {
        // The report itself failed; the loop must still go on.
    }
}

void TForm::AddShortcut(const std::string &keys, std::function<void()> action)
{
    const QKeySequence sequence =
        QKeySequence::fromString(QString::fromStdString(keys), QKeySequence::PortableText);
    bool known = !sequence.isEmpty();
    for (int i = 0; i < sequence.count(); ++i)
        known = known && sequence[i].key() != Qt::Key_unknown;
    if (!known)
        throw Exception("\"" + keys + "\" is not a key sequence");
    window->KeepShortcutKeys(sequence);
    auto *shortcut = new QShortcut(sequence, window.get());
    shortcut->setContext(Qt::WindowShortcut);
    QObject::connect(shortcut, &QShortcut::activated, shortcut,
                     [this, action = std::move(action)] { RaiseGuarded(action); });
}

void TForm::RaiseGuarded(const std::function<void()> &handler) noexcept
{
    if (handler)
        RaiseEvent([&handler](TObject *) { handler(); }, this);
}

void TForm::ReportHandlerError(const std::exception &error)
{
    if (HandlerFailed)
        HandlerFailed(error);
    else
        PlatformWarning(QString::fromUtf8(error.what()));
}

TControl *TForm::FindAnyControl(const std::string &name) const
{
    for (const auto &control : controls)
        if (control->Name == name)
            return control.get();
    return nullptr;
}

void TForm::AddControl(std::unique_ptr<TControl> control)
{
    window->TakeFileDropsOn(control->Widget());
    controls.push_back(std::move(control));
    ControlsChanged();
}

// Keeps the scroll range and the tab order in step with the controls.
void TForm::ControlsChanged()
{
    QSize extent(0, 0);
    for (const auto &control : controls)
        if (control->Visible)
            extent = extent.expandedTo(
                QSize(control->Left + control->Width, control->Top + control->Height));
    window->SetClientExtent(extent);
    ArrangeTabOrder();
}

void TForm::ArrangeTabOrder()
{
    std::vector<TControl *> order;
    for (const auto &control : controls)
        if (control->TabOrder >= 0)
            order.push_back(control.get());
    std::stable_sort(order.begin(), order.end(),
                     [](TControl *a, TControl *b) { return a->TabOrder < b->TabOrder; });
    for (std::size_t i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1]->Widget(), order[i]->Widget());
}

TControl *TForm::FirstInTabOrder() const
{
    TControl *first = nullptr;
    for (const auto &control : controls)
        if (control->TabOrder >= 0 && (!first || control->TabOrder < first->TabOrder))
            first = control.get();
    return first;
}

void TForm::ApplyColours()
{
    QPalette palette = Surface()->palette();
    palette.setColor(QPalette::WindowText, ToQColor(font.Color));
    Surface()->setPalette(palette);
    Surface()->update();
    for (const auto &control : controls)
        control->ApplyColours();
}

void TForm::Shown()
{
    // The first control in tab order has the keyboard focus when the window first becomes
    // active.
    if (!shownBefore)
        if (TControl *first = FirstInTabOrder())
            first->Widget()->setFocus(Qt::OtherFocusReason);
    shownBefore = true;
    RaiseEvent(OnShow, this);
}
