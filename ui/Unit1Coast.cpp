#include "Unit1.h"

#include "CoastChart.h"
#include "CoastInWindow.h"
#include "CoastModel.h"
#include "DirectionRange.h"
#include "Exception.h"
#include "FileChooser.h"
#include "TApplication.h"

// The window's handlers for the coast it shows: applying the coast's state, and opening a file.

void TForm1::ShowCoast(const CoastOnScreen &coast)
{
    Caption = coast.caption;
    TTrackBar &slider = *TrackBarWindDirection;
    slider.Min = coast.direction.Min;
    slider.Max = coast.direction.Max;
    slider.Position = coast.direction.Position;
}

bool TForm1::OpenCoast(const CoastOptions &options, std::string &error)
{
    const std::optional<CoastOnScreen> coast = OpenWindowCoast(options, error);
    if (!coast)
        return false;
    ShowCoast(*coast);
    Refresh();
    // The wiped arrow is not rubbed out again where the old coast had it: the rub-out falls where
    // the new arrow is drawn.
    PreviousSwellAngle = SwellArrowAngle(CompassDegrees(TrackBarWindDirection->Position));
    PlotBeachAngles();
    TurnSwell();
    return true;
}

void TForm1::OpenCoastOrShowError(const CoastOptions &options)
{
    std::string error;
    if (!OpenCoast(options, error))
        Application->ShowException(Exception(error));
}

void TForm1::OpenDroppedCoast(const std::string &path)
{
    OpenCoastOrShowError(ReadAsShown(path));
}

void TForm1::ChooseAndOpenCoast()
{
    if (const auto path = ChooseFileToOpen("Open a coastline", CoastFileTypes()))
        OpenDroppedCoast(*path);
}
