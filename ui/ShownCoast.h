#pragma once
#include "ChartedCoast.h"
#include "ClimateInWindow.h"
#include "CoastOnScreen.h"
#include "CoastOptions.h"
#include "CoastRun.h"
#include "FileChooser.h"

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

class BackgroundTask;
class ShelterPreparation;

// A coast read from a file and made ready to show, off the interface thread if need be: nothing
// of the window is touched until it is shown.
struct PreparedCoast
{
    CoastOptions options;
    std::unique_ptr<CoastRun> run;
    std::unique_ptr<ChartedCoast> charted; // the run's coast as the chart draws it
    CoastOnScreen onScreen;
};

// Told what the preparation is doing ("Reading", "Preparing shelter", "Drawing") and the share
// of it done (below 0 when it cannot tell); answering false stops it.
using OpeningProgress = std::function<bool(const char *what, double fraction)>;

// Reads the coast and prepares it to show; safe on any thread, as it touches nothing shown. A file
// that cannot be read, or a preparation stopped, gives none and one line in error.
std::unique_ptr<PreparedCoast> PrepareWindowCoast(const CoastOptions &options, std::string &error,
                                                  const OpeningProgress &progress = {});

// The kinds of GIS file the dialog that opens a coast offers.
const std::vector<FileType> &CoastFileTypes();

// The coast the window works on: one read from a file with its shelter, the shelter worked out
// ahead for the directions the user is likely to ask for, and the wave climate opened over it;
// or the built-in coast, the model's own tables.
class ShownCoast
{
  public:
    ShownCoast();
    // The threads working on the coast stop before it goes.
    ~ShownCoast();
    ShownCoast(const ShownCoast &) = delete;
    ShownCoast &operator=(const ShownCoast &) = delete;

    // Makes the prepared coast's run the one worked on, in place of the one before and its
    // climate.
    void Take(PreparedCoast &prepared);
    // Back to the built-in coast.
    void Close();

    // The coast read from a file, or none for the built-in coast.
    CoastRun *Run() const { return run.get(); }
    // The same, for work off the interface thread that must keep it while the window moves on.
    std::shared_ptr<const CoastRun> SharedRun() const { return run; }
    // How it was read (its file and options), for reading it again; none for the built-in coast.
    const CoastOptions *Options() const { return run ? &options : nullptr; }
    // How a file dropped on the window or picked in the dialog is read: as the coast shown was
    // (its sea side and shelter), but whole and from its first layer.
    CoastOptions ReadAsShown(const std::string &path) const;

    // Whether the shelter for the slider's directions is worked out ahead, on threads of their
    // own (the default), for a window a user works; a picture taken at once needs none.
    void PrepareShelterAhead(bool ahead) { prepareAhead = ahead; }
    // Starts working out the shelter for the slider's directions, from where its thumb stands,
    // unless that is under way already or not wanted.
    void StartPreparingShelter(const SliderSetting &slider);
    // The same for the buoy record open: its records' directions first, from the record at that
    // place in time order outward, then the slider's from its thumb, in place of the slider's
    // alone. Whole-degree directions, as a buoy gives them, share the slider's: at most 360.
    void StartPreparingRecordShelter(std::size_t timePosition, const SliderSetting &slider);
    // True once every slider direction's shelter is worked out ahead.
    bool ShelterPreparedAhead() const;

    // Works out the shore heights for the model's swell direction and sea height; the largest
    // goes to MaxShoreHeight. While the shelter is being worked out ahead and this direction's is
    // not ready, only the segments in view are worked out, the largest is left as it was, and
    // false is returned: the direction's shelter is then worked out off the interface thread,
    // and whenWhole called on it once the whole coast can be evaluated without casting a ray.
    bool Evaluate(std::span<const std::uint32_t> inView, const std::function<void()> &whenWhole);
    // False while the swell shown is worked out for the segments in view alone and the rest is to
    // come.
    bool EvaluatedWhole() const;

    // The climate open over the coast read from a file; it goes when the coast does.
    const WindowClimate *Climate() const { return climate.get(); }
    void TakeClimate(std::unique_ptr<WindowClimate> opened);

  private:
    void StopFinishing();
    void StopPreparing();
    void FinishDirection(double direction, const std::function<void()> &whenWhole);

    CoastOptions options;
    std::shared_ptr<CoastRun> run; // none for the built-in coast
    std::unique_ptr<WindowClimate> climate;
    bool prepareAhead = true;
    // Declared after the run, so that it stops first when the coast goes.
    std::unique_ptr<ShelterPreparation> preparation;
    // A direction asked for before the preparation reached it, worked out on a thread of its own.
    std::shared_ptr<std::atomic<bool>> finishingStop;
    std::unique_ptr<BackgroundTask> finishing;
    // The swell shown worked out for the segments in view alone, the rest still to come.
    bool inViewAlone = false;
    // The direction whose rays were cast off the interface thread last: asked for again, it is
    // worked out whole whatever the shelter kept, so a store too full to keep it cannot send it
    // round again.
    std::optional<double> finishedDirection;
};
