/*
 * Steps through a buoy record with a slider, a button and a time label. Moves by the user go to
 * record.moved, while playing calls record.show once a frame. The next step is counted from the
 * slider, so show has to bring the slider along, which MoveTo is for. Nothing plays while the
 * controls are hidden.
 */
#include "TimeControls.h"

#include "FormReader.h"
#include "TButton.h"
#include "TForm.h"
#include "TLabel.h"
#include "TTrackBar.h"
#include "TimeControlsLayout.h"

#include <utility>

TimeControls::TimeControls(TForm &form, Record record) : form(form), record(std::move(record))
{
    // The handler names must match those in TimeControlsLayout, and the controls can be found only
    // after this call.
    AddControls(form, TimeControlsLayout,
                {
                    {"TrackBarTimeChange", [this](TObject *) { Moved(); }},
                    {"ButtonPlayClick", [this](TObject *) { Play(!playing); }},
                });
    TrackBarTime = form.FindControl<TTrackBar>("TrackBarTime");
    ButtonPlay = form.FindControl<TButton>("ButtonPlay");
    LabelTime = form.FindControl<TLabel>("LabelTime");
    TrackBarTime->OnSpace = [this](TObject *) { Play(!playing); };
    Hide();
}

void TimeControls::Show(std::size_t count, const std::string &firstTime)
{
    Play(false);
    records = count;
    if (count == 0) {
        Hide();
        return;
    }
    TrackBarTime->Max = int(count) - 1;
    TrackBarTime->Position = 0;
    LabelTime->Caption = firstTime;
    for (TControl *control :
         {static_cast<TControl *>(TrackBarTime), static_cast<TControl *>(ButtonPlay),
          static_cast<TControl *>(LabelTime)})
        control->Visible = true;
    shown = true;
}

void TimeControls::Hide()
{
    Play(false);
    records = 0;
    for (TControl *control :
         {static_cast<TControl *>(TrackBarTime), static_cast<TControl *>(ButtonPlay),
          static_cast<TControl *>(LabelTime)})
        control->Visible = false;
    shown = false;
}

bool TimeControls::Shown() const
{
    return shown;
}

void TimeControls::Arrange(ClientSize client)
{
    if (Shown())
        PlaceControls(form, WindowTimePlaces(client));
}

void TimeControls::MoveTo(std::size_t position, const std::string &time)
{
    TrackBarTime->Position = int(position);
    LabelTime->Caption = time;
}

std::size_t TimeControls::Position() const
{
    return std::size_t(int(TrackBarTime->Position));
}

void TimeControls::Moved()
{
    record.moved(Position());
}

void TimeControls::Play(bool play)
{
    play = play && Shown();
    if (play == playing)
        return;
    playing = play;
    ButtonPlay->Caption = playing ? "Pause" : "Play";
    if (!playing)
        return;
    // From the last record, playing starts again at the first.
    if (Position() + 1 >= records)
        record.show(0);
    // A stop and a new play within one frame leave the old callback waiting; its number, say 4,
    // differs from the new 5, so it ends there.
    PlayOnAfterFrame(++playRun);
}

void TimeControls::PlayOnAfterFrame(unsigned run)
{
    form.AfterNextFrame([this, run] {
        if (!playing || run != playRun)
            return;
        // With records at 10:00, 10:30 and 11:00, position 0 gives 2; a gap of many hours is
        // crossed in one frame.
        const std::optional<std::size_t> next = record.anHourOn(Position());
        if (!next) {
            Play(false);
            return;
        }
        record.show(*next);
        // show runs the owner's code, which may have stopped or restarted the playing, so both are
        // checked again.
        if (playing && run == playRun)
            PlayOnAfterFrame(run);
    });
}
