/*
 * Exposes a slider's range, value, tick spacing and wrapping as properties and turns its callbacks
 * into form events. Writing Position moves the thumb without raising OnChange, whereas MoveThumbTo
 * does raise it.
 */
#include "TTrackBar.h"

#include "FormSurface.h"
#include "TForm.h"
#include "TrackBarSlider.h"

TTrackBar::TTrackBar(TForm &owner)
    : TControl(owner, new TrackBarSlider(owner.Surface())),
      Min([this] { return slider->minimum(); },
          [this](const int &min) { slider->setMinimum(min); }),
      Max([this] { return slider->maximum(); },
          [this](const int &max) { slider->setMaximum(max); }),
      Position([this] { return slider->value(); },
               [this](const int &position) { slider->setValue(position); }),
      Frequency([this] { return slider->tickInterval(); },
                [this](const int &every) { slider->setTickInterval(every); }),
      Wraps([this] { return slider->Wraps; }, [this](const bool &wraps) { slider->Wraps = wraps; }),
      slider(static_cast<TrackBarSlider *>(Widget()))
{
    slider->Stepped = [this] { Owner.RaiseEvent(OnChange, this); };
    slider->SpacePressed = [this] { Owner.RaiseEvent(OnSpace, this); };
}

// Raises OnChange twice, as a single key step by the user does: once for the step and once for the
// end of the movement.
void TTrackBar::MoveThumbTo(int position)
{
    slider->setValue(position);
    Owner.RaiseEvent(OnChange, this);
    Owner.RaiseEvent(OnChange, this);
}
