/*
 * Both ways of opening a coast end in ShowCoast followed by RedrawCoast. OpenCoast reads the file
 * before it returns, while a dropped or chosen file goes to StartOpeningCoast, whose background
 * task finishes with the same two calls. ShowCoast brings the controls and the form's fields into
 * line with the new coast, and RedrawCoast then draws from them, so the order matters.
 */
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
    // A pinned beach was made from the coast being replaced, so it goes before anything is drawn
    // from the new one.
    pinned.reset();
    Caption = coast.caption;
    TTrackBar &slider = *TrackBarWindDirection;
    slider.Min = coast.direction.Min;
    slider.Max = coast.direction.Max;
    slider.Position = coast.direction.Position;
    coastFillsWindow = coast.fillsWindow;
    // Reads coastFillsWindow and the slider's position, so both are set first. It also settles
    // which time controls are visible, and ArrangeControls places those only when they are.
    ShowTimeControls();
    ArrangeControls();
}

ClientSize TForm1::Client() const
{
    return {ClientWidth(), ClientHeight()};
}

void TForm1::PlaceControls(const std::vector<ControlPlace> &places)
{
    for (const ControlPlace &place : places) {
        TControl &control = *FindAnyControl(std::string(place.name));
        if (control.Left != place.left || control.Top != place.top)
            control.SetBounds(place.left, place.top, control.Width, control.Height);
    }
}

void TForm1::ArrangeControls()
{
    PlaceControls(WindowControlPlaces(coastFillsWindow, Client()));
    ArrangeTimeControls();
    ArrangeChartInput();
}

void TForm1::FormResize(TObject *)
{
    ArrangeControls();
    if (OpeningCoast())
        ShowOpeningProgress(openingText, openingFraction);
    if (LayOutWindowCoast(Client()))
        RedrawCoast();
}

void TForm1::RedrawCoast()
{
    Refresh();
    drawnStrip.reset();
    // The wiped arrow is not rubbed out again where it stood before: the rub-out falls where the
    // new arrow is drawn.
    PreviousSwellAngle = SwellArrowAngle(SwellDirectionShown());
    PlotBeachAngles();
    TurnSwell();
}

bool TForm1::OpenCoast(const CoastOptions &options, std::string &error)
{
    // Both openings are cancelled even if the read below fails; the caption, sliders and pin
    // change only once it succeeds.
    CancelOpeningCoast();
    CancelOpeningClimate();
    const std::optional<CoastOnScreen> coast = OpenWindowCoast(options, Client(), error);
    if (!coast)
        return false;
    ShowCoast(*coast);
    RedrawCoast();
    PrepareShelterAfterFrame();
    return true;
}

void TForm1::PrepareShelterAfterFrame()
{
    // Waiting a frame lets the coast just drawn appear before the shelter work starts. The slider
    // is read when the callback runs, not when it is queued.
    AfterNextFrame([this] {
        const TTrackBar &slider = *TrackBarWindDirection;
        StartPreparingShelter({.Min = slider.Min, .Max = slider.Max, .Position = slider.Position});
    });
}

bool TForm1::ViewCoast(const std::array<double, 4> &box)
{
    if (!ViewWindowCoast(box, Client()))
        return false;
    RedrawCoast();
    return true;
}

void TForm1::OpenDroppedCoast(const std::string &path)
{
    StartOpeningCoast(ReadAsShown(path));
}

void TForm1::ChooseAndOpenCoast()
{
    if (const auto path = ChooseFileToOpen("Open a coastline", CoastFileTypes()))
        OpenDroppedCoast(*path);
}

bool TForm1::PinBeach(std::size_t id)
{
    const CoastRun *run = WindowCoast();
    if (!run)
        return false;
    // Built in a local first, so an id that gives no beach leaves the earlier pin in place.
    std::optional<PinnedBeach> beach = PinnedBeach::Of(*run, id);
    if (!beach)
        return false;
    // The new diagram covers the old one's disc whole.
    pinned = std::move(beach);
    DrawPinnedBeach();
    return true;
}

void TForm1::UnpinBeach()
{
    // A click on open water calls this too, and without a pin it costs no redraw.
    if (!pinned)
        return;
    pinned.reset();
    RedrawCoast();
}

void TForm1::DrawPinnedBeach()
{
    const CoastRun *run = WindowCoast();
    if (!pinned || !run || !ShownChart)
        return;
    const WindowClimate *climate = WindowClimateShown();
    pinned->Draw(*Canvas, *run, *ShownChart, SwellDirection, SeaWaveHeight,
                 climate ? std::span<const double>(climate->rose) : std::span<const double>());
}
