#pragma once
#include <QFrame>

#include <functional>

class QLabel;
class QProgressBar;
class QPushButton;
class QShortcut;

// A panel over a window's client surface telling of long work: a line of text, a progress bar
// and a Cancel button, which Esc presses while the panel shows. It is no control of the form: it
// takes no place in the tab order and comes and goes with the work.
class ProgressPanel : public QFrame
{
  public:
    explicit ProgressPanel(QWidget *surface);

    // Shows the panel centred on that point of the surface (or updates it): the text, and the
    // share done (0 to 1; below 0 shows the bar busy, with no measure).
    void ShowAt(QPoint centre, const QString &text, double fraction);
    void HideAndStop();

    std::function<void()> Cancelled;

  private:
    QLabel *text;
    QProgressBar *bar;
    QPushButton *cancel;
    QShortcut *escape;
};
