#pragma once
#include "BackgroundTask.h"
#include "CoastInWindow.h"
#include "CoastOnScreen.h"
#include "CoastOptions.h"
#include "ExposureLegend.h"
#include "PinnedBeach.h"
#include "TButton.h"
#include "TEdit.h"
#include "TForm.h"
#include "TImage.h"
#include "TLabel.h"
#include "TTrackBar.h"
#include "WindowArrangement.h"

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// The main window: the coast chart on its client area, the picture, two sliders, two buttons
// and three edit boxes. Its layout is in Unit1Layout.cpp; the time slider, its play button and
// the record's time, shown only for a buoy record, in TimeControlsLayout.cpp.
class TForm1 : public TForm
{
  public:
    TEdit *EditBoxMaxAmp = nullptr;
    TEdit *EditBoxWaveHeight = nullptr;
    TButton *ButtonPlotBeachAngles = nullptr;
    TButton *ButtonClear = nullptr;
    TTrackBar *TrackBarWaveHeight = nullptr;
    TTrackBar *TrackBarWindDirection = nullptr;
    TLabel *Label1 = nullptr;
    TLabel *Label2 = nullptr;
    TLabel *Label3 = nullptr;
    TEdit *EditBoxSwellDirection = nullptr;
    TImage *Image1 = nullptr;
    // Shown only while a buoy record is open over a coast read from a file (Unit1Time.cpp).
    TTrackBar *TrackBarTime = nullptr;
    TButton *ButtonPlay = nullptr;
    TLabel *LabelTime = nullptr;

    void ButtonPlotBeachAnglesClick(TObject *Sender);
    void ButtonClearClick(TObject *Sender);
    void FormShow(TObject *Sender);
    void FormResize(TObject *Sender);
    void TrackBarWindDirectionChange(TObject *Sender);
    void TrackBarWaveHeightChange(TObject *Sender);
    void TrackBarTimeChange(TObject *Sender);
    void ButtonPlayClick(TObject *Sender);

    // Shows what the coast state says of the coast, as it says it: the caption, the direction
    // slider's range and where its thumb stands, and the controls where a chart that fills the
    // window, or not, leaves them. The model and the chart are left as they are.
    void ShowCoast(const CoastOnScreen &coast);

    // Reads a coast file and shows it: its state applied, the chart wiped, the coast plotted and
    // the swell turned to where the slider now stands, with its arrow and colours. A file that
    // cannot be read leaves the window as it was and gives one line in error.
    bool OpenCoast(const CoastOptions &options, std::string &error);
    // The same without keeping the window waiting: the file is read and prepared on a thread of
    // its own while a panel over the chart tells how far it has come, and its Cancel (or Esc)
    // stops it. The coast on screen stays, and the window goes on answering, until the new one is
    // ready; a failure is told in the error box. An opening under way is cancelled first.
    void StartOpeningCoast(const CoastOptions &options);
    // The same once the window's first frame is on the screen, so that neither the reading nor
    // the panel holds that frame back.
    void OpenCoastAfterFirstFrame(const CoastOptions &options);
    // Stops the opening under way, if any, leaving the window as it was.
    void CancelOpeningCoast();
    bool OpeningCoast() const;
    // True once every opening started, cancelled ones too, has ended its work.
    bool OpeningsEnded() const
    {
        return !OpeningCoast() && !climateOpening && stoppedOpenings.empty();
    }
    // Opens the file dropped on the window, or the one the user picks in the file dialog
    // (Ctrl+O), read as the coast on screen was, as StartOpeningCoast does.
    void OpenDroppedCoast(const std::string &path);
    void ChooseAndOpenCoast();
    // Shows the coast read from a file through the largest view that shows the box of the Earth
    // (west, south, east, north in degrees, as NormaliseBoundingBox gives it), drawn again. False
    // on the built-in coast, which is left as it is.
    bool ViewCoast(const std::array<double, 4> &box);

    // Pins the beach of that number in the file (the table's segment column) on a coast read from
    // a file: its swell window is drawn in the chart's corner and follows the sliders. False,
    // changing nothing, on the built-in coast or for a number the coast does not have.
    bool PinBeach(std::size_t id);
    // Takes the pinned beach's diagram away: the chart is drawn again without it.
    void UnpinBeach();
    const PinnedBeach *Pinned() const { return pinned ? &*pinned : nullptr; }
    // Pins the beach under that client point at the chart's zoom (the highest of those sharing
    // its pixel), or unpins on open water.
    void PinBeachAt(int x, int y);
    // Draws the pinned beach's diagram for the swell now, if a beach is pinned.
    void DrawPinnedBeach();

    // Reads a wave climate (a buoy record or a climate table) and works out how often each beach
    // of the coast read from a file works in it, counting the time its shore height is at least
    // above; then shows the exposure view. A file that cannot be read, or the built-in coast,
    // leaves the window as it was and gives one line in error.
    bool OpenClimate(const std::string &path, double above, std::string &error);
    // The same without keeping the window waiting, as StartOpeningCoast opens a coast; a failure
    // is told in the error box.
    void StartOpeningClimate(const std::string &path, double above = DefaultExposureAbove);
    void CancelOpeningClimate();
    bool OpeningClimate() const;
    // Opens the climate file the user picks in the dialog (Ctrl+Shift+O).
    void ChooseAndOpenClimate();
    // Colours the chart by the climate's exposure, or by the swell now (Ctrl+E switches). False,
    // changing nothing, with no climate open.
    bool ShowExposure(bool exposure);
    // What is drawn over the chart after its coast: the exposure view's legend and the pinned
    // beach's diagram.
    void DrawChartOverlays();
    // The chart's context menu: the two views, the exposure's threshold, and opening a coast or
    // a climate.
    std::vector<ChartMenuEntry> ChartMenu();
    // Asks for the shore height the exposure view counts from, and works the exposure out again
    // for it.
    void AskForExposureThreshold();

    // Shows the buoy record at that place in time order (0 the oldest): the time slider there,
    // its time beside it, and the chart in the swell view with the record's direction and height
    // exactly, the direction and height sliders following as far as their ranges go. False,
    // changing nothing, without a buoy record open or for a place past its last record.
    bool ShowRecordAt(std::size_t position);
    // The record whose swell the chart shows, as its place in time order, until the direction
    // slider moves; none while the swell is the sliders'.
    std::optional<std::size_t> RecordShown() const { return recordShown; }
    // Plays the buoy record from the time slider's place: an hour on each frame (the first record
    // at or after the time shown plus an hour), stopping at the last. The button says "Pause"
    // while it plays; Space on the slider or the button switches it.
    void Play(bool play);
    bool Playing() const { return playing; }

    TForm1();
    // Leaves Form1 and the chart's canvas pointing at no window rather than at this one.
    ~TForm1() override;

  private:
    // The swell from where the direction slider stands: the model's direction, the arrow turned,
    // the shore heights and the direction's box. Every change of direction takes this one path.
    void TurnSwell();
    // The chart wiped, the coast plotted, and the swell turned to where the slider stands.
    void RedrawCoast();
    void ArrangeControls();
    // Moves each control named to its place, where it is not there already.
    void PlaceControls(const std::vector<ControlPlace> &places);
    ClientSize Client() const;
    // Zoom and pan (Unit1Zoom.cpp): the chart's pointer and keys, the part of the window that
    // takes them (none on the built-in coast), and the chart drawn again through a new view,
    // the shore heights as they are.
    void WireChartInput();
    void ArrangeChartInput();
    bool ChartViewChanged(bool changed);
    void RedrawChart();

    // Once the coast's first frame is out, the shelter for the slider's directions is worked out
    // ahead, from where the thumb then stands.
    void PrepareShelterAfterFrame();
    void ShowOpeningProgress(const std::string &what, double fraction);
    void FinishOpening(BackgroundTask *task, PreparedCoastPtr prepared, const std::string &error);
    void ShowClimate(std::unique_ptr<WindowClimate> climate);
    // The water's edge coloured again for the view shown, with what lies over the chart.
    void RecolourChart();
    // The time controls shown for a buoy record over a coast that fills the window, at its
    // first record, and hidden otherwise; a record's swell left for the sliders'.
    void ShowTimeControls();
    void ArrangeTimeControls();
    // The swell direction the chart shows: the record's, or where the direction slider stands.
    double SwellDirectionShown() const;
    void PlayOnAfterFrame(unsigned run);

    bool coastFillsWindow = false;
    // The strip at the chart's foot as the exposure view drew it last; none while it is as the
    // layout drew it.
    std::optional<ExposureStrip> drawnStrip;
    std::optional<PinnedBeach> pinned;
    std::unique_ptr<BackgroundTask> opening;
    std::unique_ptr<BackgroundTask> climateOpening;
    std::optional<CoastOptions> openingAfterFrame;
    // Openings cancelled whose work has yet to notice: kept until they end, so that cancelling
    // never waits for a reading under way.
    std::vector<std::unique_ptr<BackgroundTask>> stoppedOpenings;
    std::string openingName; // the file being opened, as the panel names it
    std::string openingText; // what the panel says now, and the share done
    double openingFraction = -1;
    std::optional<std::size_t> recordShown;
    bool playing = false;
    unsigned playRun = 0; // each play gets a number, so a stopped one's next frame does nothing
};

extern TForm1 *Form1;

// Dispatches the events waiting now, works out the shore heights for the model's swell and sea
// height, shows the largest and colours the water's edge by height. Both sliders end in it.
void UpdateShoreHeights();
