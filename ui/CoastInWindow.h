#pragma once
#include "ClimateInWindow.h"
#include "CoastOnScreen.h"
#include "CoastOptions.h"
#include "CoastRun.h"
#include "FileChooser.h"
#include "WindowArrangement.h"

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// The coast the window shows, kept in one place: a coast read from a file, or the built-in coast,
// and the chart of it. The form asks for a coast and applies what it is told to show of it;
// nothing here reaches into the form.

// The coast read from a file that the window shows, or none while it shows the built-in coast.
CoastRun *WindowCoast();
// The same, held for work on another thread, which may read it beside the window (RunBeside) and
// keeps it while the window goes on to another coast.
std::shared_ptr<const CoastRun> SharedWindowCoast();

// The coast a window starts with: the built-in coast, on the chart at its own pixels, unless a
// coast is shown already. Nothing is drawn.
void StartWithBuiltInCoast();

// A coast read from a file and made ready to show, off the interface thread if need be: nothing
// of the window is touched until it is shown.
struct PreparedCoast;
struct PreparedCoastDeleter
{
    void operator()(PreparedCoast *coast) const;
};
using PreparedCoastPtr = std::unique_ptr<PreparedCoast, PreparedCoastDeleter>;

// Told what the preparation is doing ("Reading", "Preparing shelter", "Drawing") and the share
// of it done (below 0 when it cannot tell); answering false stops it.
using OpeningProgress = std::function<bool(const char *what, double fraction)>;

// Reads the coast and prepares it to show; safe on any thread, as it touches nothing shown. A file
// that cannot be read, or a preparation stopped, gives none and one line in error.
PreparedCoastPtr PrepareWindowCoast(const CoastOptions &options, std::string &error,
                                    const OpeningProgress &progress = {});

// Makes a prepared coast the window's coast, fitted in the chart area of a window of that client
// size, and tells what the window shows of it.
CoastOnScreen ShowPreparedCoast(PreparedCoastPtr prepared, ClientSize client);

// Reads the coast and makes it the window's coast, fitted in the chart area of a window of that
// client size, and tells what the window shows of it. A file that cannot be read leaves the coast
// shown as it was and gives one line in error.
std::optional<CoastOnScreen> OpenWindowCoast(const CoastOptions &options, ClientSize client,
                                             std::string &error);

// Lays the coast shown out again for a window of that client size, as it was laid out (fitted,
// through a view, or at its own pixels): true when its chart area changed, and the chart must be
// drawn again.
bool LayOutWindowCoast(ClientSize client);

// Shows the coast read from a file through the largest view that shows the box of the Earth (west,
// south, east, north in degrees, as NormaliseBoundingBox gives it), in the chart area of a window
// of that client size, and keeps that view as the window's size changes. False, changing nothing,
// on the built-in coast, which has no place on the Earth.
bool ViewWindowCoast(const std::array<double, 4> &box, ClientSize client);

// Whether a coast shown from now on has the shelter for its slider's directions worked out ahead,
// on threads of their own (the default), for a window a user works. A picture taken at once needs
// none.
void PrepareShelterAhead(bool ahead);
// Starts working out the shelter of the coast shown for the slider's directions, from where its
// thumb stands, unless that is under way already or not wanted.
void StartPreparingShelter(const SliderSetting &slider);
// The same for a buoy record open over the coast shown: its records' directions first, from the
// record at that place in time order outward, then the slider's from its thumb; in place of the
// slider's alone. Whole-degree directions, as a buoy gives them, share the slider's: at most 360.
void StartPreparingRecordShelter(std::size_t timePosition, const SliderSetting &slider);
// True once the coast shown has every slider direction's shelter worked out ahead.
bool ShelterPreparedAhead();
// The view the chart shows the coast read from a file through, and the view that shows it as it
// was laid out (whole, or the box of the Earth asked for) in the chart area as it is now; none on
// the built-in coast, which does not zoom.
struct WindowViews
{
    ChartView shown;
    ChartView whole;
};
std::optional<WindowViews> WindowCoastViews();

// Shows the coast read from a file through the view, in the chart's coast box, and keeps its
// centre and scale as the window's size changes. False, changing nothing, on the built-in coast.
bool ShowWindowCoastThrough(const ChartView &view);

// Lays the coast read from a file out again as it was laid out when it was shown. False on the
// built-in coast.
bool ShowWindowCoastWhole();

// Works out the shore heights of the coast shown, for the model's swell direction and sea height;
// the largest goes to MaxShoreHeight. While the shelter is being worked out ahead and this
// direction's is not ready, only the segments in view are worked out, the largest is left as it
// was, and false is returned: the direction's shelter is then worked out off the interface thread,
// and whenWhole called on it once the whole coast can be evaluated without casting a ray.
bool EvaluateWindowCoast(const std::function<void()> &whenWhole = {});
// False while the swell shown is worked out for the segments in view alone and the rest is to
// come.
bool WindowCoastEvaluatedWhole();

// How the coast shown was read (its file and options), for reading it again; none for the
// built-in coast.
const CoastOptions *ShownCoastOptions();

// Keeps the climate with the coast shown, and shows its exposure view; it goes when the coast
// does.
void ShowWindowClimate(std::unique_ptr<WindowClimate> climate);
const WindowClimate *WindowClimateShown();
// Colours the chart by how often each beach works in the climate (the share of the time its shore
// height is at least the climate's threshold), or by the swell now. False, changing nothing, with
// no climate open.
bool ShowExposureView(bool shown);
bool ExposureViewShown();

// Forgets the coast shown: the chart shows none until a coast is shown again. The window does
// this as it goes, so the coast is not left to a window built after it.
void CloseWindowCoast();

// How a file dropped on the window or picked in the dialog is read: as the coast on screen was
// (its sea side and shelter), but whole and from its first layer.
CoastOptions ReadAsShown(const std::string &path);

// The kinds of GIS file the dialog that opens a coast offers.
const std::vector<FileType> &CoastFileTypes();

// The coast the command line asked for, opened when the window is first shown, and the climate
// opened over it once it is.
extern std::optional<CoastOptions> CoastToOpenAtStart;
extern std::optional<std::string> ClimateToOpenAtStart;
