#pragma once
#include "TControl.h"

class TrackBarSlider;

// A horizontal slider with ticks below the track, line step 1 and page step 2.
// OnChange is raised for each step of a movement by the user, with Position already updated,
// and once more when the movement ends, whether or not Position changed. Setting Position,
// Min or Max from the program raises nothing.
class TTrackBar : public TControl
{
  public:
    explicit TTrackBar(TForm &owner);

    Property<int> Min;
    Property<int> Max;
    Property<int> Position;
    // A tick every this many positions.
    Property<int> Frequency;
    TNotifyEvent OnChange;

  private:
    TrackBarSlider *slider;
};
