#include "MapSide.h"

#include "BeachSwellWindow.h"
#include "BusyCursor.h"
#include "ChartZoom.h"
#include "CoastChart.h"
#include "CoastModel.h"
#include "DirectionRange.h"
#include "Exception.h"
#include "FileChooser.h"
#include "FileCoastLayOut.h"
#include "NumberText.h"
#include "PinTool.h"
#include "SegmentHint.h"
#include "ShoreHeightText.h"
#include "TApplication.h"
#include "Unit1.h"
#include "ZoomPanTool.h"

#include <algorithm>
#include <utility>

std::optional<CoastOptions> CoastToOpenAtStart;
std::optional<std::string> ClimateToOpenAtStart;

namespace {

constexpr int FullCircle = 360;
// A slider round the whole compass has a tick every so many degrees, not one a degree.
constexpr int CompassTickEvery = 10;

ChartLayout AtOwnPixels(const ChartedCoast &coast, PixelBox chartArea)
{
    return LayOutCoast(coast, OwnPixels(CoastBox(chartArea)), chartArea);
}

} // namespace

MapSide::MapSide(TForm1 &form)
    : form(form),
      chart(*form.Canvas, [&form](bool atOnce) { atOnce ? form.Refresh() : form.Wipe(); }),
      time(form, {.moved = [this](std::size_t position) { TimeMoved(position); },
                  .show = [this](std::size_t position) { ShowRecordAt(position); },
                  .anHourOn = [this](std::size_t position) { return RecordAnHourOn(position); }}),
      openings(form, [this] { return ChartArea(); })
{
    // The chart draws on this window's surface and nowhere else.
    ChartCanvas = form.Canvas;
    form.OnResize = [this](TObject *) { Resized(); };
    form.HintAt = [this](int x, int y) { return Hint(x, y); };
    form.SurfaceDescription = [this] { return Description(); };
    form.FileDropped = [this](const std::string &path) {
        if (LooksLikeClimateFile(path))
            StartOpeningClimate(path);
        else
            OpenDroppedCoast(path);
    };
    form.OnProgressCancel = [this] { openings.CancelAll(); };
    WireShortcuts();
    WireChartInput();
}

MapSide::~MapSide()
{
    openings.CancelAll();
    if (ShownChart != nullptr && ShownChart == chart.Layout())
        ShownChart = nullptr;
    chart.Close();
    coast.Close();
    if (ChartCanvas == form.Canvas)
        ChartCanvas = nullptr;
}

void MapSide::WireShortcuts()
{
    form.AddShortcut("Ctrl+O", [this] { ChooseAndOpenCoast(); });
    form.AddShortcut("Ctrl+Shift+O", [this] { ChooseAndOpenClimate(); });
    form.AddShortcut("Ctrl+E", [this] { ShowExposure(!ExposureShown()); });
}

// The chart's pointer and keys go to its tools in turn, on a coast read from a file alone: the
// built-in coast does not zoom.
void MapSide::WireChartInput()
{
    tools.push_back(std::make_unique<ZoomPanTool>(chart, [this] { Repaint(ChartChange::View); }));
    tools.push_back(std::make_unique<PinTool>(PinTool::Pins{
        .pinAt = [this](int x, int y) { PinBeachAt(x, y); },
        .unpin =
            [this] {
                if (!Pinned())
                    return false;
                UnpinBeach();
                return true;
            },
    }));
    const auto toTools = [this](auto input) {
        if (!Coast())
            return false;
        for (const std::unique_ptr<MapTool> &tool : tools)
            if (input(*tool))
                return true;
        return false;
    };
    ChartInput &input = form.Chart;
    input.Wheel = [toTools](int x, int y, double notches) {
        toTools([&](MapTool &tool) { return tool.Wheel(x, y, notches); });
    };
    input.Pinch = [toTools](int x, int y, double scale) {
        toTools([&](MapTool &tool) { return tool.Pinch(x, y, scale); });
    };
    input.DoubleClick = [toTools](int x, int y) {
        toTools([&](MapTool &tool) { return tool.DoubleClick(x, y); });
    };
    input.Dragged = [toTools](int dx, int dy) {
        toTools([&](MapTool &tool) { return tool.Drag(dx, dy); });
    };
    input.Clicked = [toTools](int x, int y) {
        toTools([&](MapTool &tool) { return tool.Click(x, y); });
    };
    input.Key = [toTools](ChartKey key) {
        return toTools([&](MapTool &tool) { return tool.Key(key); });
    };
    input.Menu = [this] { return ChartMenu(); };
}

void MapSide::Shown()
{
    StartWithBuiltInCoast();
    if (CoastToOpenAtStart) {
        const CoastOptions options = *CoastToOpenAtStart;
        CoastToOpenAtStart.reset();
        OpenCoastAfterFirstFrame(options);
    }
}

void MapSide::StartWithBuiltInCoast()
{
    if (chart.Coast())
        return;
    chart.Show(std::make_unique<ChartedCoast>(BuiltInChartedCoast()), AtOwnPixels,
               WindowChartArea(false, LayoutClientSize()));
    ShownChart = chart.Layout();
}

ClientSize MapSide::Client() const
{
    return {form.ClientWidth(), form.ClientHeight()};
}

PixelBox MapSide::ChartArea() const
{
    return WindowChartArea(coastFillsWindow, Client());
}

void MapSide::ShowCoast(const CoastOnScreen &shown)
{
    chart.Unpin();
    form.Caption = shown.caption;
    TTrackBar &slider = *form.TrackBarWindDirection;
    slider.Min = shown.direction.Min;
    slider.Max = shown.direction.Max;
    slider.Position = shown.direction.Position;
    slider.Wraps = shown.direction.Max - shown.direction.Min + 1 >= FullCircle;
    slider.Frequency = slider.Wraps ? CompassTickEvery : 1;
    TTrackBar &height = *form.TrackBarWaveHeight;
    if (height.Position == 0 && shown.heightFromZero != 0) {
        height.Position = shown.heightFromZero;
        SeaWaveHeight = height.Position;
    }
    // The boxes say what the chart is about to show, before any slider has moved.
    form.EditBoxWaveHeight->Text = FloatToStr(SeaWaveHeight);
    coastFillsWindow = shown.fillsWindow;
    ShowTimeControls();
    ArrangeControls();
}

void MapSide::ArrangeControls()
{
    PlaceControls(form, WindowControlPlaces(coastFillsWindow, Client()));
    time.Arrange(Client());
    ArrangeChartInput();
}

void MapSide::ArrangeChartInput()
{
    if (!Coast()) {
        form.SetChartArea(0, 0, 0, 0);
        return;
    }
    const PixelBox area = ChartArea();
    form.SetChartArea(area.left, area.top, area.right, area.bottom);
}

void MapSide::Resized()
{
    ArrangeControls();
    openings.Recentre();
    if (chart.LayOutIn(ChartArea()))
        RedrawCoast();
}

CoastOnScreen MapSide::ShowPrepared(PreparedCoast &prepared)
{
    const CoastOnScreen onScreen = prepared.onScreen;
    std::unique_ptr<ChartedCoast> charted = std::move(prepared.charted);
    // The chart's coast reads the tables of the coast worked on: it goes first.
    chart.Close();
    coast.Take(prepared);
    chart.Show(std::move(charted), FileCoastLayOut(coast.Run()->coast, std::nullopt),
               WindowChartArea(onScreen.fillsWindow, Client()));
    ShownChart = chart.Layout();
    return onScreen;
}

bool MapSide::OpenCoast(const CoastOptions &options, std::string &error)
{
    openings.CancelAll();
    std::unique_ptr<PreparedCoast> prepared;
    {
        const BusyCursor busy;
        prepared = PrepareWindowCoast(options, error);
    }
    if (!prepared)
        return false;
    ShowCoast(ShowPrepared(*prepared));
    RedrawCoast();
    PrepareShelterAfterFrame();
    return true;
}

void MapSide::CoastOpened(PreparedCoast &prepared)
{
    ShowCoast(ShowPrepared(prepared));
    RedrawCoast();
    PrepareShelterAfterFrame();
    if (std::optional<std::string> climate = std::exchange(ClimateToOpenAtStart, {}))
        StartOpeningClimate(*climate);
}

FileOpenings::Work MapSide::CoastWork(const CoastOptions &options)
{
    return [this, options](const OpeningReport &report) -> std::function<void()> {
        std::string error;
        std::shared_ptr<PreparedCoast> prepared = PrepareWindowCoast(options, error, report);
        if (!prepared)
            return [error] { Application->ShowException(Exception(error)); };
        return [this, prepared] { CoastOpened(*prepared); };
    };
}

void MapSide::StartOpeningCoast(const CoastOptions &options)
{
    // A climate's exposure is worked out for the coast on screen, which is about to go.
    openings.Cancel(OpeningKind::Climate);
    openings.Start(OpeningKind::Coast, options.read.path, CoastWork(options));
}

void MapSide::OpenCoastAfterFirstFrame(const CoastOptions &options)
{
    openings.StartAfterFrame(OpeningKind::Coast, options.read.path, CoastWork(options));
}

void MapSide::CancelOpeningCoast()
{
    openings.Cancel(OpeningKind::Coast);
}

bool MapSide::OpeningCoast() const
{
    return openings.Opening(OpeningKind::Coast);
}

void MapSide::PrepareShelterAfterFrame()
{
    form.AfterNextFrame([this] { coast.StartPreparingShelter(DirectionSlider()); });
}

SliderSetting MapSide::DirectionSlider() const
{
    const TTrackBar &slider = *form.TrackBarWindDirection;
    return {.Min = slider.Min, .Max = slider.Max, .Position = slider.Position};
}

bool MapSide::ViewCoast(const std::array<double, 4> &box)
{
    if (!Coast())
        return false;
    chart.LayOutAs(FileCoastLayOut(Coast()->coast, box), ChartArea());
    RedrawCoast();
    return true;
}

void MapSide::OpenDroppedCoast(const std::string &path)
{
    StartOpeningCoast(coast.ReadAsShown(path));
}

void MapSide::ChooseAndOpenCoast()
{
    if (const auto path = ChooseFileToOpen("Open a coastline", CoastFileTypes()))
        OpenDroppedCoast(*path);
}

bool MapSide::PinBeach(std::size_t id)
{
    const CoastRun *run = Coast();
    if (!run)
        return false;
    for (std::size_t i = 0; i < run->coast.size(); ++i)
        if (run->coast.segments[i].id == id) {
            // The new diagram covers the old one's disc whole.
            chart.Pin({.segment = i, .number = id, .window = {}, .seaWaveHeight = -1, .rose = {}});
            Repaint(ChartChange::Overlays);
            return true;
        }
    return false;
}

void MapSide::UnpinBeach()
{
    if (!Pinned())
        return;
    chart.Unpin();
    RedrawCoast();
}

void MapSide::PinBeachAt(int x, int y)
{
    const CoastRun *run = Coast();
    if (!run)
        return;
    // A click on the pinned beach's card is a look at it: the coast hidden under it is not pinned.
    if (Pinned()) {
        const PixelBox card = PlacePinnedDiagram(chart.Layout()->area).card;
        if (x >= card.left && x < card.right && y >= card.top && y < card.bottom)
            return;
    }
    const int segment = SegmentsAt(x, y).segment;
    if (segment < 0)
        UnpinBeach();
    else
        PinBeach(run->coast.segments[std::size_t(segment)].id);
}

void MapSide::Repaint(ChartChange change)
{
    const CoastRun *run = Coast();
    if (PinnedDiagram *pinned = chart.Pinned(); run && pinned) {
        // Worked out again only for a new height at sea; the rose follows the climate open.
        if (pinned->seaWaveHeight != SeaWaveHeight) {
            pinned->window =
                SwellWindowOf(run->coast, *run->shelter, pinned->segment, SeaWaveHeight);
            pinned->seaWaveHeight = SeaWaveHeight;
        }
        const WindowClimate *climate = Climate();
        const std::span<const double> rose =
            climate ? std::span<const double>(climate->rose) : std::span<const double>();
        if (!std::ranges::equal(pinned->rose, rose))
            pinned->rose.assign(rose.begin(), rose.end());
    }
    chart.Repaint(change);
}

void MapSide::RedrawCoast()
{
    // The wiped arrow is not rubbed out again where it stood before: the rub-out falls where the
    // new arrow is drawn.
    SwellDirection = SwellDirectionShown();
    SwellAngle = SwellArrowAngle(SwellDirection);
    Repaint(ChartChange::Whole);
    TurnSwell();
}

void MapSide::TurnSwell()
{
    // On a coast whose range wraps past north a position may lie below 0 or above 359.
    SwellDirection = SwellDirectionShown();
    SwellAngle = SwellArrowAngle(SwellDirection);
    Repaint(ChartChange::Swell);
    UpdateShoreHeights();
    // Read again after the update: a slider move let in by the update may have changed it.
    form.EditBoxSwellDirection->Text = FloatToStr(SwellDirection);
}

std::string MapSide::LargestShoreHeightText() const
{
    // A coast read from a file gives heights to many digits no one reads: to the centimetre.
    return Coast() ? CentimetreText(MaxShoreHeight) : FloatToStr(MaxShoreHeight);
}

void MapSide::SlidersTakeTheSwell()
{
    time.Play(false);
    source.FromSliders();
}

void MapSide::EvaluateSwell()
{
    // A direction whose shelter is not ready yet shows the segments in view at once; the largest
    // height and the colours follow when the rest of the coast is worked out.
    const ChartLayout *layout = chart.Layout();
    coast.Evaluate(layout ? std::span<const std::uint32_t>(layout->inView)
                          : std::span<const std::uint32_t>(),
                   [] { UpdateShoreHeights(); });
}

std::string MapSide::Hint(int x, int y) const
{
    return ShoreHint(x, y, Coast(), ExposureShown() ? Climate() : nullptr);
}

std::string MapSide::Description() const
{
    return ChartDescription(ExposureShown() ? Climate() : nullptr, LargestShoreHeightText());
}
