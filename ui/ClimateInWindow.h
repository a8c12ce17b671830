#pragma once
#include "ClimateRose.h"
#include "CoastExposure.h"
#include "CoastRun.h"
#include "FileChooser.h"
#include "WaveClimate.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

// A wave climate opened over the coast the window shows, and how often each of its beaches works
// in it: what the exposure view colours and the time slider plays.

// The shore height the exposure view counts from until the user sets another, in the climate's
// unit (metres for a buoy).
inline constexpr double DefaultExposureAbove = 0.5;

struct WindowClimate
{
    std::string path; // as given
    WaveClimate climate;
    double above = DefaultExposureAbove;
    CoastExposure exposure; // of the coast shown when the climate was opened
    // A buoy record's records, oldest first, as indexes into climate.records; empty for a table.
    std::vector<std::size_t> byTime;
    ClimateRose rose; // the share of the time from each direction
};

// Told what the work is doing and the share done (below 0 when it cannot tell); false stops it.
using ClimateProgress = std::function<bool(const char *what, double fraction)>;

// Reads the climate file and works out its exposure on the coast the window has read and prepared,
// as `swellchart-cli exposure` does on the same file, on every core: safe on any thread while the
// window goes on evaluating that coast and working out its shelter ahead, and while the window
// shows another. The work has tables of its own and shares the coast's kept shelter. A file that
// cannot be read, or work stopped, gives none and one line in error.
std::unique_ptr<WindowClimate> PrepareWindowClimate(std::shared_ptr<const CoastRun> coast,
                                                    const std::string &path, double above,
                                                    std::string &error,
                                                    const ClimateProgress &progress = {});

// The records of a buoy in time order: the file's order for a historical file, reversed for a
// realtime one (newest first), and stably sorted either way; none for a table.
std::vector<std::size_t> RecordsByTime(const WaveClimate &climate);

// The kinds of climate file the dialog offers.
const std::vector<FileType> &ClimateFileTypes();

// Whether a dropped file is taken as a wave climate rather than a coast: a text or CSV file.
bool LooksLikeClimateFile(const std::string &path);
