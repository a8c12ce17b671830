/*
 * Describes the time controls as data, from which TimeControls builds them and finds them by name,
 * so a name changed here must change there too. The slider's range is empty until Show sets it
 * from the record count, and no positions are given because Arrange places the controls.
 */
#include "TimeControlsLayout.h"

namespace {

// The face of the layout's captions.
TFont KristenBold(TColor colour)
{
    // Size and weight are shared; only the colour differs between button and label.
    return {.Name = "Kristen ITC", .PixelHeight = 11, .Bold = true, .Color = colour};
}

} // namespace

// clang-format off
const std::vector<ControlDescription> TimeControlsLayout = {
    {.Name = "TrackBarTime",
     .Kind = ControlKind::TrackBar,
     .Width = 280, .Height = 30,
     .TabOrder = 7,
     .Min = 0, .Max = 0, .Position = 0,
     .Frequency = 24, // a tick a day of hourly records
     .OnChange = "TrackBarTimeChange",
     .AccessibleName = "Time of the buoy record shown"},
    {.Name = "ButtonPlay",
     .Kind = ControlKind::Button,
     .Width = 81, .Height = 25,
     .Caption = "Play",
     .Font = KristenBold(clNavy),
     .TabOrder = 8,
     .OnClick = "ButtonPlayClick",
     .AccessibleName = "Play the buoy record an hour a frame"},
    {.Name = "LabelTime",
     .Kind = ControlKind::Label,
     .Width = 150, .Height = 16,
     .Font = KristenBold(clWhite),
     .AccessibleName = "Date and time of the buoy record shown"},
};
// clang-format on
