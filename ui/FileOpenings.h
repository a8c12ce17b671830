#pragma once
#include "WindowArrangement.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class BackgroundTask;
class TForm;

// Told what the work is doing and the share of it done (below 0 when it cannot tell); answering
// false stops it.
using OpeningReport = std::function<bool(const char *what, double fraction)>;

// The kinds of file the window opens: each has at most one opening under way.
enum class OpeningKind
{
    Coast,
    Climate,
};

// Files opened without keeping the window waiting: the work on a thread of its own, one panel
// over the chart telling how far the newest opening has come, with a Cancel (or Esc) that stops
// every opening under way. The window goes on answering meanwhile, and an opening cancelled never
// keeps it waiting: its work is kept until it notices, and its outcome is dropped.
class FileOpenings
{
  public:
    // The work reads and prepares on its thread and gives what to do with its outcome on the
    // interface thread, called only if the opening was not cancelled meanwhile.
    using Work = std::function<std::function<void()>(const OpeningReport &report)>;

    // The panel is centred on the chart area that area gives.
    FileOpenings(TForm &form, std::function<PixelBox()> area);
    ~FileOpenings();
    FileOpenings(const FileOpenings &) = delete;
    FileOpenings &operator=(const FileOpenings &) = delete;

    // Starts opening the file (named in the panel by its last part), in place of an opening of
    // the same kind under way.
    void Start(OpeningKind kind, const std::string &path, Work work);
    // Starts it once the window's next frame is on the screen, so that neither the reading nor
    // the panel holds that frame back; it counts as under way meanwhile.
    void StartAfterFrame(OpeningKind kind, const std::string &path, Work work);
    // Stops the opening of that kind under way, if any; the panel goes with the last one.
    void Cancel(OpeningKind kind);
    void CancelAll();
    bool Opening(OpeningKind kind) const;
    // True once every opening started, cancelled ones too, has ended its work.
    bool AllEnded() const;
    // The panel centred again on the chart area, as the window's size changed.
    void Recentre();

  private:
    struct Under;
    Under &Of(OpeningKind kind);
    const Under &Of(OpeningKind kind) const;
    void ShowPanel(const std::string &text, double fraction);
    void Ended(BackgroundTask *task);

    TForm &form;
    std::function<PixelBox()> area;
    std::unique_ptr<Under> coast;
    std::unique_ptr<Under> climate;
    // Openings cancelled whose work has yet to notice: kept until they end.
    std::vector<std::unique_ptr<BackgroundTask>> stopped;
    std::string panelText; // what the panel says now, and the share done
    double panelFraction = -1;
};
