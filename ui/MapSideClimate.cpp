#include "MapSide.h"

#include "BusyCursor.h"
#include "Exception.h"
#include "FileChooser.h"
#include "NumberAsker.h"
#include "NumberText.h"
#include "TApplication.h"
#include "Unit1.h"

#include <algorithm>
#include <utility>

// A wave climate over the coast read from a file: opened from the dialog (Ctrl+Shift+O), a drop
// or the command line, its exposure worked out behind the opening panel, and the chart switched
// between the exposure view and the swell view (Ctrl+E).

namespace {

std::string NeedsCoast(const std::string &path)
{
    return path + ": a wave climate needs a coast read from a file; open one first (Ctrl+O)";
}

} // namespace

bool MapSide::OpenClimate(const std::string &path, double above, std::string &error)
{
    CancelOpeningClimate();
    std::shared_ptr<const CoastRun> shownCoast = coast.SharedRun();
    if (!shownCoast) {
        error = NeedsCoast(path);
        return false;
    }
    std::unique_ptr<WindowClimate> climate;
    {
        const BusyCursor busy;
        climate = PrepareWindowClimate(std::move(shownCoast), path, above, error);
    }
    if (!climate)
        return false;
    ShowClimate(std::move(climate));
    return true;
}

void MapSide::StartOpeningClimate(const std::string &path, double above)
{
    CancelOpeningClimate();
    std::shared_ptr<const CoastRun> shownCoast = coast.SharedRun();
    if (!shownCoast) {
        Application->ShowException(Exception(NeedsCoast(path)));
        return;
    }
    // The work keeps the coast it was started on, whichever the window shows by its end, and lets
    // it go once it has what it needs of it.
    auto work = [this, shownCoast, path, above](const OpeningReport &report) mutable {
        std::string error;
        std::shared_ptr<WindowClimate> climate =
            PrepareWindowClimate(std::move(shownCoast), path, above, error, report);
        if (!climate)
            return std::function<void()>([error] { Application->ShowException(Exception(error)); });
        return std::function<void()>(
            [this, climate] { ShowClimate(std::make_unique<WindowClimate>(std::move(*climate))); });
    };
    openings.Start(OpeningKind::Climate, path, std::move(work));
}

void MapSide::CancelOpeningClimate()
{
    openings.Cancel(OpeningKind::Climate);
}

bool MapSide::OpeningClimate() const
{
    return openings.Opening(OpeningKind::Climate);
}

void MapSide::ChooseAndOpenClimate()
{
    if (const auto path = ChooseFileToOpen("Open a wave climate", ClimateFileTypes()))
        StartOpeningClimate(*path);
}

void MapSide::ShowClimate(std::unique_ptr<WindowClimate> climate)
{
    if (!Coast())
        return;
    ColourBy(false);
    coast.TakeClimate(std::move(climate));
    ColourBy(true);
    ShowTimeControls();
    if (!time.Shown()) {
        Repaint(ChartChange::View);
        return;
    }
    // The controls say what the time row says: the first record's swell, the one the swell view
    // shows.
    const WindowClimate &shown = *Climate();
    RecordOnControls(0, shown.climate.records[shown.byTime.front()]);
    RedrawCoast();
    form.AfterNextFrame(
        [this] { coast.StartPreparingRecordShelter(time.Position(), DirectionSlider()); });
}

bool MapSide::ShowExposure(bool exposure)
{
    if (!ColourBy(exposure))
        return false;
    // The same lines in other colours cover what the old ones covered: nothing else of the chart
    // needs drawing again, and the legend lies where no coast is drawn.
    Repaint(ChartChange::Colours);
    return true;
}

bool MapSide::ColourBy(bool exposure)
{
    const WindowClimate *climate = Climate();
    if (!climate)
        return false;
    if (exposure == ExposureShown())
        return true;
    if (exposure) {
        std::vector<double> shares(climate->exposure.segments.size());
        std::transform(climate->exposure.segments.begin(), climate->exposure.segments.end(),
                       shares.begin(), [](const SegmentExposure &e) { return e.shareAbove; });
        chart.ColourByExposure(std::move(shares), FloatToStr(climate->above),
                               HeightUnitOf(climate->climate));
    } else {
        chart.ColourBySwell();
    }
    return true;
}

void MapSide::AskForExposureThreshold()
{
    const WindowClimate *climate = Climate();
    if (!climate)
        return;
    const std::optional<double> above =
        AskForNumber({.title = "Exposure view",
                      .label = "Count the time a beach's shore height is at least (m):",
                      .value = climate->above,
                      .lowest = 0,
                      .highest = 1000,
                      .decimals = 2});
    if (above && *above != climate->above)
        StartOpeningClimate(climate->path, *above);
}

std::vector<ChartMenuEntry> MapSide::ChartMenu()
{
    const WindowClimate *shown = Climate();
    const bool climate = shown != nullptr;
    const bool exposure = ExposureShown();
    return {
        {.text = "Swell view\tCtrl+E",
         .checkable = true,
         .checked = !exposure,
         .enabled = climate,
         .chosen = [this] { ShowExposure(false); }},
        {.text = "Exposure view\tCtrl+E",
         .checkable = true,
         .checked = exposure,
         .enabled = climate,
         .chosen = [this] { ShowExposure(true); }},
        {.text = "Shore height counted from " +
                 (climate ? FloatToStr(shown->above) : FloatToStr(DefaultExposureAbove)) +
                 " m\u2026",
         .enabled = climate,
         .chosen = [this] { AskForExposureThreshold(); }},
        {},
        {.text = "Open coast\u2026\tCtrl+O", .chosen = [this] { ChooseAndOpenCoast(); }},
        {.text = "Open wave climate\u2026\tCtrl+Shift+O",
         .chosen = [this] { ChooseAndOpenClimate(); }},
    };
}
