#include "MapSide.h"

#include "ClimateTimes.h"
#include "CoastModel.h"
#include "DirectionRange.h"
#include "NumberText.h"
#include "Unit1.h"

#include <algorithm>
#include <cmath>

// A buoy record played through the chart, each record's swell shown as it is.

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

const ClimateRecord *RecordAt(const WindowClimate *climate, std::size_t position)
{
    if (!climate || position >= climate->byTime.size())
        return nullptr;
    return &climate->climate.records[climate->byTime[position]];
}

std::string TimeText(const ClimateRecord &record)
{
    return ClimateTimeText(record.time.value_or(ClimateTime{}));
}

} // namespace

double MapSide::SwellDirectionShown() const
{
    if (const std::optional<std::size_t> record = source.Record())
        if (const ClimateRecord *shown = RecordAt(Climate(), *record))
            return shown->direction;
    return CompassDegrees(form.TrackBarWindDirection->Position);
}

void MapSide::ShowTimeControls()
{
    time.Play(false);
    if (source.Driving() == SwellSource::Driver::Record) {
        // The record's swell goes with its climate: the sliders' comes back.
        source.FromSliders();
        SwellDirection = CompassDegrees(form.TrackBarWindDirection->Position);
        SwellAngle = SwellArrowAngle(SwellDirection);
        SeaWaveHeight = form.TrackBarWaveHeight->Position;
        form.EditBoxSwellDirection->Text = FloatToStr(SwellDirection);
        form.EditBoxWaveHeight->Text = FloatToStr(SeaWaveHeight);
        const ChartLayout *layout = chart.Layout();
        coast.Evaluate(layout ? std::span<const std::uint32_t>(layout->inView)
                              : std::span<const std::uint32_t>(),
                       {});
        form.EditBoxMaxAmp->Text = LargestShoreHeightText();
    }
    const WindowClimate *climate = Climate();
    if (coastFillsWindow && climate && !climate->byTime.empty())
        time.Show(climate->byTime.size(), TimeText(*RecordAt(climate, 0)));
    else
        time.Hide();
    time.Arrange(Client());
}

bool MapSide::ShowRecordAt(std::size_t position)
{
    const ClimateRecord *record = RecordAt(Climate(), position);
    if (!record || !time.Shown())
        return false;
    RecordOnControls(position, *record);
    // The exposure view has no time: the record is shown in the swell view.
    if (ExposureShown()) {
        ColourBy(false);
        RedrawCoast();
    } else {
        TurnSwell();
    }
    return true;
}

void MapSide::RecordOnControls(std::size_t position, const ClimateRecord &record)
{
    time.MoveTo(position, TimeText(record));
    source.FromRecord(position);
    SeaWaveHeight = record.height;
    TTrackBar &height = *form.TrackBarWaveHeight;
    height.Position = std::clamp(int(std::lround(record.height)), int(height.Min), int(height.Max));
    form.TrackBarWindDirection->Position =
        NearestPosition(*form.TrackBarWindDirection, record.direction);
    form.EditBoxWaveHeight->Text = FloatToStr(record.height);
}

void MapSide::TimeMoved(std::size_t position)
{
    // The end of a move raises a change once more, for the record shown already.
    if (source.Record() != position || ExposureShown())
        ShowRecordAt(position);
}

std::optional<std::size_t> MapSide::RecordAnHourOn(std::size_t position) const
{
    const WindowClimate *climate = Climate();
    return climate ? ::RecordAnHourOn(climate->climate, climate->byTime, position) : std::nullopt;
}
