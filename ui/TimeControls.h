#pragma once
#include "PlaceControls.h"

#include <cstddef>
#include <functional>
#include <optional>
#include <string>

class TButton;
class TForm;
class TLabel;
class TTrackBar;

// The time slider that plays a buoy record through the chart, its Play/Pause button and the time
// of the record shown: made with the window, hidden until a buoy record is open over a coast that
// fills the window. The slider steps through the records in time order; Play steps an hour a frame.
class TimeControls
{
  public:
    // What the controls ask of the record they play.
    struct Record
    {
        // The user moved the slider to that place.
        std::function<void(std::size_t position)> moved;
        // Shows the record at that place in time order: the chart's swell, the slider and time.
        std::function<void(std::size_t position)> show;
        // The first record at or after the time of the one at that place plus an hour; none past
        // the last.
        std::function<std::optional<std::size_t>(std::size_t position)> anHourOn;
    };

    TimeControls(TForm &form, Record record);

    // Shown for a record of that many places, at the first, whose time reads firstTime; hidden
    // for none. Playing stops either way.
    void Show(std::size_t records, const std::string &firstTime);
    void Hide();
    bool Shown() const;
    // Where the controls go in a window of that client size, while they are shown.
    void Arrange(ClientSize client);

    // The slider at that place and its time beside it, without raising its handler.
    void MoveTo(std::size_t position, const std::string &time);
    std::size_t Position() const;

    // Plays the record from the slider's place, an hour a frame, stopping at the last; from the
    // last, it starts again at the first. The button says "Pause" while it plays; Space on the
    // slider or the button switches it.
    void Play(bool play);
    bool Playing() const { return playing; }

    TTrackBar *TrackBarTime = nullptr;
    TButton *ButtonPlay = nullptr;
    TLabel *LabelTime = nullptr;

  private:
    void Moved();
    void PlayOnAfterFrame(unsigned run);

    TForm &form;
    Record record;
    std::size_t records = 0;
    bool shown = false;
    bool playing = false;
    unsigned playRun = 0; // each play gets a number, so a stopped one's next frame does nothing
};
