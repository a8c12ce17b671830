#include "Unit1.h"

#include "ClimateTimes.h"
#include "CoastChart.h"
#include "CoastInWindow.h"
#include "CoastModel.h"
#include "DirectionRange.h"
#include "NumberText.h"

#include <algorithm>
#include <cmath>

// The time slider: a buoy record played through the chart, each record's swell shown as it is.

namespace {

// How far apart two compass directions are, 0 to 180 degrees.
double DegreesApart(double a, double b)
{
    const double apart = std::fmod(std::fabs(a - b), 360.0);
    return std::min(apart, 360.0 - apart);
}

// The slider position nearest the direction; an end of the range for a direction beyond it.
int NearestPosition(const TTrackBar &slider, double direction)
{
    int nearest = slider.Min;
    for (int position = slider.Min; position <= slider.Max; ++position)
        if (DegreesApart(CompassDegrees(position), direction) <
            DegreesApart(CompassDegrees(nearest), direction))
            nearest = position;
    return nearest;
}

const ClimateRecord *RecordAt(std::size_t position)
{
    const WindowClimate *climate = WindowClimateShown();
    if (!climate || position >= climate->byTime.size())
        return nullptr;
    return &climate->climate.records[climate->byTime[position]];
}

} // namespace

double TForm1::SwellDirectionShown() const
{
    if (recordShown)
        if (const ClimateRecord *record = RecordAt(*recordShown))
            return record->direction;
    return CompassDegrees(TrackBarWindDirection->Position);
}

void TForm1::ShowTimeControls()
{
    Play(false);
    if (recordShown) {
        // The record's swell goes with its climate: the sliders' comes back.
        recordShown.reset();
        SwellDirection = CompassDegrees(TrackBarWindDirection->Position);
        SwellAngle = SwellArrowAngle(SwellDirection);
        SeaWaveHeight = TrackBarWaveHeight->Position;
        EditBoxSwellDirection->Text = FloatToStr(SwellDirection);
        EditBoxWaveHeight->Text = FloatToStr(SeaWaveHeight);
        EvaluateWindowCoast();
        EditBoxMaxAmp->Text = FloatToStr(MaxShoreHeight);
    }
    const WindowClimate *climate = WindowClimateShown();
    const bool shown = coastFillsWindow && climate && !climate->byTime.empty();
    if (shown) {
        TrackBarTime->Max = int(climate->byTime.size()) - 1;
        TrackBarTime->Position = 0;
        LabelTime->Caption = ClimateTimeText(RecordAt(0)->time.value_or(ClimateTime{}));
    }
    TrackBarTime->Visible = shown;
    ButtonPlay->Visible = shown;
    LabelTime->Visible = shown;
    ArrangeTimeControls();
}

void TForm1::ArrangeTimeControls()
{
    if (TrackBarTime->Visible)
        PlaceControls(WindowTimePlaces(Client()));
}

bool TForm1::ShowRecordAt(std::size_t position)
{
    const ClimateRecord *record = RecordAt(position);
    if (!record || !TrackBarTime->Visible)
        return false;
    TrackBarTime->Position = int(position);
    LabelTime->Caption = ClimateTimeText(record->time.value_or(ClimateTime{}));
    recordShown = position;
    SeaWaveHeight = record->height;
    TTrackBar &height = *TrackBarWaveHeight;
    height.Position =
        std::clamp(int(std::lround(record->height)), int(height.Min), int(height.Max));
    TrackBarWindDirection->Position = NearestPosition(*TrackBarWindDirection, record->direction);
    EditBoxWaveHeight->Text = FloatToStr(record->height);
    // The exposure view has no time: the record is shown in the swell view.
    if (ExposureViewShown()) {
        ShowExposureView(false);
        RedrawCoast();
    } else {
        TurnSwell();
    }
    return true;
}

void TForm1::TrackBarTimeChange(TObject *)
{
    const std::size_t position = std::size_t(int(TrackBarTime->Position));
    // The end of a move raises a change once more, for the record shown already.
    if (recordShown != position || ExposureViewShown())
        ShowRecordAt(position);
}

void TForm1::ButtonPlayClick(TObject *)
{
    Play(!playing);
}

void TForm1::Play(bool play)
{
    play = play && TrackBarTime->Visible;
    if (play == playing)
        return;
    playing = play;
    ButtonPlay->Caption = playing ? "Pause" : "Play";
    if (!playing)
        return;
    // From the last record, playing starts again at the first.
    const WindowClimate *climate = WindowClimateShown();
    if (std::size_t(int(TrackBarTime->Position)) + 1 >= climate->byTime.size())
        ShowRecordAt(0);
    PlayOnAfterFrame(++playRun);
}

void TForm1::PlayOnAfterFrame(unsigned run)
{
    AfterNextFrame([this, run] {
        if (!playing || run != playRun)
            return;
        const WindowClimate *climate = WindowClimateShown();
        const std::optional<std::size_t> next =
            climate ? RecordAnHourOn(climate->climate, climate->byTime,
                                     std::size_t(int(TrackBarTime->Position)))
                    : std::nullopt;
        if (!next) {
            Play(false);
            return;
        }
        ShowRecordAt(*next);
        if (playing && run == playRun)
            PlayOnAfterFrame(run);
    });
}
