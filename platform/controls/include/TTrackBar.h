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
    // Whether the arrow and page keys step round past an end to the other, as on a compass:
    // Right at Max gives Min, Left at Min gives Max. Off unless set.
    Property<bool> Wraps;
    TNotifyEvent OnChange;
    // Raised when Space is pressed while the slider has the keyboard focus.
    TNotifyEvent OnSpace;

    // Moves the thumb to position as one movement by the user ends: Position is put in place
    // (kept within Min and Max), then OnChange is raised for the step and once more for the end
    // of the move, as a key press and release would raise it.
    void MoveThumbTo(int position);

  private:
    TrackBarSlider *slider;
};
