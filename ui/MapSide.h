#pragma once
#include "ChartInput.h"
#include "ClimateInWindow.h"
#include "CoastOnScreen.h"
#include "CoastOptions.h"
#include "FileOpenings.h"
#include "LayeredChart.h"
#include "MapTool.h"
#include "ShownCoast.h"
#include "SwellSource.h"
#include "TimeControls.h"
#include "WindowArrangement.h"

#include <array>
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class TForm1;

// The coast the command line asked for, opened when the window is first shown, and the climate
// opened over it once it is.
extern std::optional<CoastOptions> CoastToOpenAtStart;
extern std::optional<std::string> ClimateToOpenAtStart;

// The window's map side: the coast it shows and works on, its chart, the tools that take the
// chart's pointer and keys, the source of the swell shown, the time controls of a buoy record
// and the files being opened. The form's handlers write the model and call one of its verbs; it
// writes back to the form only the caption, the direction slider's range and the edit boxes.
class MapSide
{
  public:
    explicit MapSide(TForm1 &form);
    // Leaves the chart's canvas and ShownChart pointing at nothing of this window.
    ~MapSide();
    MapSide(const MapSide &) = delete;
    MapSide &operator=(const MapSide &) = delete;

    // The window shown: the built-in coast on the chart at its own pixels unless a coast is
    // shown already, and the coast the command line asked for opened once the first frame is out.
    void Shown();

    // ---- A coast read from a file
    // Shows what the coast state says of the coast, as it says it: the caption, the direction
    // slider's range and where its thumb stands, and the controls where a chart that fills the
    // window, or not, leaves them. The coast and the chart are left as they are.
    void ShowCoast(const CoastOnScreen &coast);
    // Reads a coast file and shows it: the chart wiped, the coast plotted and the swell turned to
    // where the slider now stands. A file that cannot be read leaves the window as it was and
    // gives one line in error.
    bool OpenCoast(const CoastOptions &options, std::string &error);
    // The same without keeping the window waiting, behind the opening panel; a failure is told
    // in the error box. An opening under way is cancelled first.
    void StartOpeningCoast(const CoastOptions &options);
    // The same once the window's first frame is on the screen.
    void OpenCoastAfterFirstFrame(const CoastOptions &options);
    void CancelOpeningCoast();
    bool OpeningCoast() const;
    // True once every opening started, cancelled ones too, has ended its work.
    bool OpeningsEnded() const { return openings.AllEnded(); }
    // Opens the file dropped on the window, or the one picked in the dialog (Ctrl+O), read as the
    // coast on screen was.
    void OpenDroppedCoast(const std::string &path);
    void ChooseAndOpenCoast();
    // Shows the coast read from a file through the largest view that shows the box of the Earth
    // (west, south, east, north in degrees), drawn again. False on the built-in coast.
    bool ViewCoast(const std::array<double, 4> &box);
    // The coast read from a file, or none on the built-in coast; and the coast as worked on.
    CoastRun *Coast() const { return coast.Run(); }
    ShownCoast &Worked() { return coast; }
    const ShownCoast &Worked() const { return coast; }
    LayeredChart &Chart() { return chart; }

    // ---- The pinned beach
    // Pins the beach of that number in the file (the table's segment column): its swell window is
    // drawn in the chart's corner and follows the sliders. False, changing nothing, on the built-in
    // coast or for a number the coast does not have.
    bool PinBeach(std::size_t id);
    void UnpinBeach();
    const PinnedDiagram *Pinned() const { return chart.Pinned(); }
    // Pins the beach under that client point at the chart's zoom, or unpins on open water.
    void PinBeachAt(int x, int y);

    // ---- A wave climate over the coast read from a file
    // Reads a climate and works out how often each beach works in it, counting the time its shore
    // height is at least above; then shows the exposure view. A file that cannot be read, or the
    // built-in coast, leaves the window as it was and gives one line in error.
    bool OpenClimate(const std::string &path, double above, std::string &error);
    // The same without keeping the window waiting; a failure is told in the error box.
    void StartOpeningClimate(const std::string &path, double above = DefaultExposureAbove);
    void CancelOpeningClimate();
    bool OpeningClimate() const;
    void ChooseAndOpenClimate();
    const WindowClimate *Climate() const { return coast.Climate(); }
    // Colours the chart by the climate's exposure, or by the swell now (Ctrl+E switches). False,
    // changing nothing, with no climate open.
    bool ShowExposure(bool exposure);
    bool ExposureShown() const { return chart.Colouring() == ChartColouring::Exposure; }
    // The chart's context menu: the two views, the exposure's threshold, and opening files.
    std::vector<ChartMenuEntry> ChartMenu();
    // Asks for the shore height the exposure view counts from, and works the exposure out again.
    void AskForExposureThreshold();

    // ---- The buoy record's time
    // Shows the record at that place in time order: the time slider there, its time beside it,
    // and the chart in the swell view with the record's direction and height exactly, the sliders
    // following as far as their ranges go. False, changing nothing, without a buoy record shown
    // or for a place past its last record.
    bool ShowRecordAt(std::size_t position);
    // The record whose swell the chart shows, until the direction slider moves.
    std::optional<std::size_t> RecordShown() const { return source.Record(); }
    TimeControls &Time() { return time; }
    void Play(bool play) { time.Play(play); }
    bool Playing() const { return time.Playing(); }

    // ---- The swell, for the form's handlers
    // The direction slider moved: the sliders drive the swell from now on.
    void SlidersTakeTheSwell();
    // Works out the shore heights for the model's swell, the segments in view first while the
    // direction's shelter is still to come: the rest follow through UpdateShoreHeights.
    void EvaluateSwell();
    // Draws again what the change touches, the pinned beach's window worked out for the height at
    // sea first.
    void Repaint(ChartChange change);

    // The largest shore height as its box shows it: to the centimetre on a coast read from a file.
    std::string LargestShoreHeightText() const;

    // The hint at a client point, and the chart as a screen reader tells it.
    std::string Hint(int x, int y) const;
    std::string Description() const;

  private:
    ClientSize Client() const;
    PixelBox ChartArea() const;
    void Resized();
    void ArrangeControls();
    void ArrangeChartInput();
    void WireChartInput();
    void WireShortcuts();
    void StartWithBuiltInCoast();
    CoastOnScreen ShowPrepared(PreparedCoast &prepared);
    void CoastOpened(PreparedCoast &prepared);
    FileOpenings::Work CoastWork(const CoastOptions &options);
    void PrepareShelterAfterFrame();
    SliderSetting DirectionSlider() const;
    // The chart wiped, the coast plotted, and the swell turned to where the source stands.
    void RedrawCoast();
    // The swell from its source: the model's direction, the arrow turned, the shore heights and
    // the direction's box.
    void TurnSwell();
    double SwellDirectionShown() const;
    void ShowClimate(std::unique_ptr<WindowClimate> climate);
    // The chart's colouring switched, nothing drawn; false with no climate open.
    bool ColourBy(bool exposure);
    // The time controls shown for a buoy record over a coast that fills the window, at its first
    // record, and hidden otherwise; a record's swell given back to the sliders.
    void ShowTimeControls();
    void TimeMoved(std::size_t position);
    // The record at that place in time order drives the swell: the time slider there, and the
    // direction and height sliders and boxes showing its swell. Nothing is drawn.
    void RecordOnControls(std::size_t position, const ClimateRecord &record);
    std::optional<std::size_t> RecordAnHourOn(std::size_t position) const;

    TForm1 &form;
    ShownCoast coast; // outlives the chart, whose coast reads its tables
    LayeredChart chart;
    std::vector<std::unique_ptr<MapTool>> tools;
    SwellSource source;
    TimeControls time;
    FileOpenings openings;
    bool coastFillsWindow = false;
};
