#pragma once
#include <QSlider>

#include <functional>

class QKeyEvent;

// The slider behind TTrackBar. It reports each step of a movement made with the mouse, the
// keyboard or the wheel, after the new value is in place, and once more when the movement ends.
// Values set by the program are not reported.
class TrackBarSlider : public QSlider
{
  public:
    explicit TrackBarSlider(QWidget *parent);

    std::function<void()> Stepped;
    // Space pressed while the slider has the focus (held down, once).
    std::function<void()> SpacePressed;
    // Whether a key that steps past one end goes round to the other, as on a compass.
    bool Wraps = false;

  protected:
    bool event(QEvent *event) override;

  private:
    // Steps round past an end for a key that would leave the range; false for any other key.
    bool WrapStep(const QKeyEvent &key);
    void ReportSteps();
    void ReportEnd();

    // Actions the base class has triggered and not yet reported: it triggers them before it
    // applies the new value, so they are reported when it has finished with the event.
    int pendingSteps = 0;
    bool mouseMovement = false;
};
