#include "Unit1.h"

#include "Exception.h"
#include "TApplication.h"

#include <optional>
#include <utility>

// Opening a coast file without keeping the window waiting: the reading on a thread of its own, a
// panel over the chart with its progress and Cancel, and the coast shown once it is ready.

void TForm1::StartOpeningCoast(const CoastOptions &options)
{
    CancelOpeningCoast();
    // A climate's exposure is worked out for the coast on screen, which is about to go.
    CancelOpeningClimate();
    openingName = FileName(options.read.path);
    // The task's end hands its result here; the task alone writes it, before it ends.
    struct Result
    {
        PreparedCoastPtr coast;
        std::string error;
    };
    auto result = std::make_shared<Result>();
    auto started = std::make_shared<BackgroundTask *>(nullptr);
    opening = std::make_unique<BackgroundTask>(
        [options, result](const BackgroundTask::Progress &progress) {
            result->coast = PrepareWindowCoast(options, result->error,
                                               [&progress](const char *what, double fraction) {
                                                   progress.Report(what, fraction);
                                                   return !progress.Cancelled();
                                               });
        },
        [this](const std::string &what, double fraction) {
            ShowOpeningProgress(what + " " + openingName, fraction);
        },
        [this, result, started] {
            FinishOpening(*started, std::move(result->coast), result->error);
        });
    // Set before the loop turns again, so before the task's end can be told.
    *started = opening.get();
    ShowOpeningProgress("Opening " + openingName, -1);
}

void TForm1::OpenCoastAfterFirstFrame(const CoastOptions &options)
{
    CancelOpeningCoast();
    openingAfterFrame = options;
    AfterNextFrame([this] {
        if (const std::optional<CoastOptions> asked = std::exchange(openingAfterFrame, {}))
            StartOpeningCoast(*asked);
    });
}

void TForm1::CancelOpeningCoast()
{
    if (!OpeningCoast())
        return;
    openingAfterFrame.reset();
    if (opening) {
        opening->Cancel();
        stoppedOpenings.push_back(std::move(opening));
    }
    if (!OpeningClimate())
        HideProgress();
}

bool TForm1::OpeningCoast() const
{
    return opening || openingAfterFrame;
}

void TForm1::ShowOpeningProgress(const std::string &what, double fraction)
{
    openingText = what;
    openingFraction = fraction;
    const PixelBox area = WindowChartArea(coastFillsWindow, Client());
    ShowProgress(what + "\u2026", fraction, (area.left + area.right) / 2,
                 (area.top + area.bottom) / 2);
}

void TForm1::FinishOpening(BackgroundTask *task, PreparedCoastPtr prepared,
                           const std::string &error)
{
    if (task != opening.get()) {
        std::erase_if(stoppedOpenings,
                      [task](const auto &stopped) { return stopped.get() == task; });
        return;
    }
    const std::string failure = error;
    opening.reset();
    HideProgress();
    if (!prepared) {
        Application->ShowException(Exception(failure));
        return;
    }
    ShowCoast(ShowPreparedCoast(std::move(prepared), Client()));
    RedrawCoast();
    PrepareShelterAfterFrame();
    if (std::optional<std::string> climate = std::exchange(ClimateToOpenAtStart, {}))
        StartOpeningClimate(*climate);
}
