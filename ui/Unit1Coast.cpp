#include "Unit1.h"

#include "CoastChart.h"
#include "CoastInWindow.h"
#include "CoastModel.h"
#include "DirectionRange.h"
#include "Exception.h"
#include "FileChooser.h"
#include "TApplication.h"

// The window's handlers for the coast it shows: applying the coast's state, following the
// window's size, and opening a file.

void TForm1::ShowCoast(const CoastOnScreen &coast)
{
    Caption = coast.caption;
    TTrackBar &slider = *TrackBarWindDirection;
    slider.Min = coast.direction.Min;
    slider.Max = coast.direction.Max;
    slider.Position = coast.direction.Position;
    coastFillsWindow = coast.fillsWindow;
    ArrangeControls();
}

ClientSize TForm1::Client() const
{
    return {ClientWidth(), ClientHeight()};
}

void TForm1::ArrangeControls()
{
    for (const ControlPlace &place : WindowControlPlaces(coastFillsWindow, Client())) {
        TControl &control = *FindAnyControl(std::string(place.name));
        if (control.Left != place.left || control.Top != place.top)
            control.SetBounds(place.left, place.top, control.Width, control.Height);
    }
    ArrangeChartInput();
}

void TForm1::FormResize(TObject *)
{
    ArrangeControls();
    if (LayOutWindowCoast(Client()))
        RedrawCoast();
}

void TForm1::RedrawCoast()
{
    Refresh();
    // The wiped arrow is not rubbed out again where it stood before: the rub-out falls where the
    // new arrow is drawn.
    PreviousSwellAngle = SwellArrowAngle(CompassDegrees(TrackBarWindDirection->Position));
    PlotBeachAngles();
    TurnSwell();
}

bool TForm1::OpenCoast(const CoastOptions &options, std::string &error)
{
    const std::optional<CoastOnScreen> coast = OpenWindowCoast(options, Client(), error);
    if (!coast)
        return false;
    ShowCoast(*coast);
    RedrawCoast();
    return true;
}

bool TForm1::ViewCoast(const std::array<double, 4> &box)
{
    if (!ViewWindowCoast(box, Client()))
        return false;
    RedrawCoast();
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
