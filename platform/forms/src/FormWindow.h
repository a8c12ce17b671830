#pragma once
#include <QKeySequence>
#include <QList>
#include <QPoint>
#include <QSize>
#include <QWidget>

#include <functional>
#include <optional>

class FormSurface;
class QDropEvent;
class QScrollArea;

// The top-level window of a form. The client surface fills it; once the window is shown smaller
// than its controls, a scroll area comes around the surface, so the controls and the drawing
// scroll together. Most windows never need one, and none is made for them.
class FormWindow : public QWidget
{
  public:
    FormWindow();

    FormSurface *Surface() const { return surface; }
    // How far the controls reach on the surface, which scrolls when the window is smaller.
    void SetClientExtent(QSize extent);

    // Sizes the window so that its outer frame measures this much. Until the window manager
    // has told us the frame, the client takes the whole size and is corrected once it has.
    void SetOuterSize(QSize size);
    QSize OuterSize() const;
    // Places the outer frame's top-left corner; kept for a window that starts maximised.
    void SetOuterPosition(QPoint position);
    // The outer size and place kept for the window: what the program asked for last, or what the
    // user gave the window since. A window coming back from maximised takes them again.
    QSize StoredOuterSize() const { return wantedOuterSize; }
    std::optional<QPoint> StoredOuterPosition() const { return wantedOuterPosition; }

    std::function<void()> Shown;          // shown by the program, not restored by the user
    std::function<void()> Closed;         // the user or the program closed the window
    std::function<void()> PaletteChanged; // the desktop's colours changed
    std::function<void()> Resized;        // the client area changed size
    // Whether a drop of a local file is welcome now, and what to do with the first one dropped.
    std::function<bool()> TakesDrops;
    std::function<void(const QString &path)> FileDropped;
    // A control that takes drops of its own (an edit box takes text) leaves a file dropped on it
    // to the window, and the window's shortcut keys too.
    void TakeFileDropsOn(QWidget *control);
    // A shortcut of the window's: the controls (an edit box takes Ctrl+E to its line's end) leave
    // its keys to the window, which gets them whichever control has the focus.
    void KeepShortcutKeys(const QKeySequence &keys);

  protected:
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dropEvent(QDropEvent *event) override;

  private:
    QString WelcomeFile(QDropEvent *event) const;
    void FitOuterSize();
    void KeepUsersGeometry();
    void FitSurface();
    void MakeScrollArea();

    QList<QKeySequence> shortcutKeys;
    QScrollArea *scrollArea = nullptr;
    FormSurface *surface;
    QSize wantedOuterSize;
    std::optional<QPoint> wantedOuterPosition;
    bool outerSizePending = false;
    int fitsWithFrame = 0;
    std::optional<QSize> maximisedFrame; // the frame's extra size while maximised, once seen
    static constexpr int MaxFitsWithFrame = 40;
    static constexpr int FrameRecheckMs = 50;
};
