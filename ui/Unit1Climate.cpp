/*
 * Brings a wave climate onto the chart and keeps the chart's colours, legend and menu in step with
 * it. OpenClimate does the work before it returns, StartOpeningClimate hands it to a
 * BackgroundTask, and both end in ShowClimate. The opening that counts is climateOpening; one
 * called off waits in stoppedOpenings until its finished handler removes it. What is drawn over
 * the coast goes through DrawChartOverlays, where drawnStrip remembers the legend on the canvas.
 */
#include "Unit1.h"

#include "BusyCursor.h"
#include "CoastChart.h"
#include "CoastInWindow.h"
#include "Exception.h"
#include "ExposureLegend.h"
#include "FileChooser.h"
#include "NumberAsker.h"
#include "NumberText.h"
#include "TApplication.h"
#include "TCanvas.h"

#include <utility>

// A wave climate over the coast on screen: opened from the dialog (Ctrl+Shift+O), a drop or the
// command line, its exposure worked out on a thread of its own behind the opening panel, and the
// chart switched between the exposure view and the swell view (Ctrl+E).

namespace {

std::string NeedsCoast(const std::string &path)
{
    return path + ": a wave climate needs a coast read from a file; open one first (Ctrl+O)";
}

} // namespace

bool TForm1::OpenClimate(const std::string &path, double above, std::string &error)
{
    // An opening under way is given up even if this one then fails.
    CancelOpeningClimate();
    std::shared_ptr<const CoastRun> coast = SharedWindowCoast();
    if (!coast) {
        error = NeedsCoast(path);
        return false;
    }
    std::unique_ptr<WindowClimate> climate;
    {
        // The block ends the busy cursor before an error is returned or the climate is shown.
        const BusyCursor busy;
        climate = PrepareWindowClimate(std::move(coast), path, above, error);
    }
    if (!climate)
        return false;
    ShowClimate(std::move(climate));
    return true;
}

void TForm1::StartOpeningClimate(const std::string &path, double above)
{
    CancelOpeningClimate();
    std::shared_ptr<const CoastRun> shownCoast = SharedWindowCoast();
    if (!shownCoast) {
        Application->ShowException(Exception(NeedsCoast(path)));
        return;
    }
    const std::string name = FileName(path);
    struct Result
    {
        std::unique_ptr<WindowClimate> climate;
        std::string error;
    };
    auto result = std::make_shared<Result>();
    // The finished handler is made before the task has an address, so it reads the address from
    // this shared cell, which is filled once the task exists.
    auto started = std::make_shared<BackgroundTask *>(nullptr);
    climateOpening = std::make_unique<BackgroundTask>(
        [coast = std::move(shownCoast), path, above,
         result](const BackgroundTask::Progress &progress) mutable {
            // The work holds its own share of the coast, so the coast stays alive if the window
            // turns to another. Answering false to a progress report is how a cancelled opening is
            // told to stop.
            result->climate = PrepareWindowClimate(std::move(coast), path, above, result->error,
                                                   [&progress](const char *what, double fraction) {
                                                       progress.Report(what, fraction);
                                                       return !progress.Cancelled();
                                                   });
        },
        [this, name](const std::string &what, double fraction) {
            ShowOpeningProgress(what + " " + name, fraction);
        },
        [this, result, started] {
            // The address is only compared, never followed. An opening that was called off removes
            // its own task from stoppedOpenings and drops its result, error included.
            BackgroundTask *task = *started;
            if (task != climateOpening.get()) {
                std::erase_if(stoppedOpenings,
                              [task](const auto &stopped) { return stopped.get() == task; });
                return;
            }
            // Cleared first, so OpeningClimate already says false while the error or the climate
            // is shown.
            climateOpening.reset();
            HideProgress();
            if (!result->climate) {
                Application->ShowException(Exception(result->error));
                return;
            }
            ShowClimate(std::move(result->climate));
        });
    *started = climateOpening.get();
    ShowOpeningProgress("Opening " + name, -1);
}

void TForm1::CancelOpeningClimate()
{
    if (!climateOpening)
        return;
    climateOpening->Cancel();
    // The move leaves climateOpening null, which is how the handler can tell that its task was
    // called off. The progress panel is shared with the opening of a coast, so it stays up while
    // one is under way.
    stoppedOpenings.push_back(std::move(climateOpening));
    if (!OpeningCoast())
        HideProgress();
}

bool TForm1::OpeningClimate() const
{
    return bool(climateOpening);
}

void TForm1::ChooseAndOpenClimate()
{
    if (const auto path = ChooseFileToOpen("Open a wave climate", ClimateFileTypes()))
        StartOpeningClimate(*path);
}

void TForm1::ShowClimate(std::unique_ptr<WindowClimate> climate)
{
    ShowWindowClimate(std::move(climate));
    ShowTimeControls();
    RedrawChart();
    if (TrackBarTime->Visible)
        AfterNextFrame([this] {
            // Read when the callback runs, so a slider moved before that frame counts from its new
            // place.
            const TTrackBar &slider = *TrackBarWindDirection;
            StartPreparingRecordShelter(
                std::size_t(int(TrackBarTime->Position)),
                {.Min = slider.Min, .Max = slider.Max, .Position = slider.Position});
        });
}

bool TForm1::ShowExposure(bool exposure)
{
    if (!ShowExposureView(exposure))
        return false;
    RecolourChart();
    return true;
}

void TForm1::RecolourChart()
{
    // The same lines in other colours cover what the old ones covered: nothing else of the chart
    // needs drawing again, and the legend lies where no coast is drawn.
    ColourShoreline();
    DrawChartOverlays();
}

void TForm1::DrawChartOverlays()
{
    const WindowClimate *climate = WindowClimateShown();
    std::optional<ExposureStrip> strip;
    if (climate && ExposureViewShown() && ShownChart)
        strip = LayOutExposureStrip(*ShownChart, *Canvas, FloatToStr(climate->above));
    // The legend is drawn only when it differs from the one on the canvas; on leaving the exposure
    // view the plain strip covers it. Code that wipes the chart must also reset drawnStrip, or an
    // unchanged legend would not be drawn again. A strip is laid out only with a chart, so
    // ShownChart is set where it is drawn.
    if (strip != drawnStrip) {
        if (strip)
            DrawExposureStrip(*Canvas, *ShownChart, *strip);
        else if (ShownChart)
            DrawPlainStrip(*Canvas, *ShownChart);
        drawnStrip = strip;
    }
    DrawPinnedBeach();
}

void TForm1::AskForExposureThreshold()
{
    const WindowClimate *climate = WindowClimateShown();
    if (!climate)
        return;
    const std::optional<double> above =
        AskForNumber({.title = "Exposure view",
                      .label = "Count the time a beach's shore height is at least (m):",
                      .value = climate->above,
                      .lowest = 0,
                      .highest = 1000,
                      .decimals = 2});
    // The exposure is worked out for one threshold, so a new one opens the file again: from 0.5,
    // an answer of 0.75 does so, while 0.5 again or a cancelled dialog changes nothing.
    if (above && *above != climate->above)
        StartOpeningClimate(climate->path, *above);
}

std::vector<ChartMenuEntry> TForm1::ChartMenu()
{
    // The marks and the threshold are fixed as the menu is made, so it has to be made anew for
    // each showing. Without a climate the first three entries are disabled and the default
    // threshold is shown.
    const WindowClimate *shown = WindowClimateShown();
    const bool climate = shown != nullptr;
    const bool exposure = ExposureViewShown();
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
