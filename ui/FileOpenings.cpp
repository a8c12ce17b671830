/*
 * Runs each opening's work on a BackgroundTask and hands its outcome back to the interface thread,
 * with one progress panel shared by both kinds. Start puts its task in place of the current one of
 * its kind, while Cancel moves a running task to stopped, where it stays until its end callback
 * erases it. That callback compares its own task with the current one to choose between running
 * the outcome and dropping it.
 */
#include "FileOpenings.h"

#include "BackgroundTask.h"
#include "CoastOnScreen.h"
#include "TForm.h"

#include <algorithm>
#include <utility>

struct FileOpenings::Under
{
    std::unique_ptr<BackgroundTask> task;
    // Waiting for the next frame to start: the run it belongs to, so a cancelled one stays so.
    bool afterFrame = false;
    unsigned run = 0;
    std::string name;
};

FileOpenings::FileOpenings(TForm &form, std::function<PixelBox()> area)
    : form(form), area(std::move(area)), coast(std::make_unique<Under>()),
      climate(std::make_unique<Under>())
{
}

FileOpenings::~FileOpenings() = default;

FileOpenings::Under &FileOpenings::Of(OpeningKind kind)
{
    return kind == OpeningKind::Coast ? *coast : *climate;
}

const FileOpenings::Under &FileOpenings::Of(OpeningKind kind) const
{
    return kind == OpeningKind::Coast ? *coast : *climate;
}

void FileOpenings::Start(OpeningKind kind, const std::string &path, Work work)
{
    // Goes first because it moves a running task to stopped; otherwise the assignment to
    // under.task below would destroy that task in the middle of its work.
    Cancel(kind);
    Under &under = Of(kind);
    under.name = FileName(path);
    // The work's end hands its outcome here; the work alone writes it, before it ends.
    auto outcome = std::make_shared<std::function<void()>>();
    // The end callback must know its own task, whose address exists only after construction, so it
    // reads it through this shared slot.
    auto started = std::make_shared<BackgroundTask *>(nullptr);
    under.task = std::make_unique<BackgroundTask>(
        [work = std::move(work), outcome](const BackgroundTask::Progress &progress) {
            *outcome = work([&progress](const char *what, double fraction) {
                progress.Report(what, fraction);
                return !progress.Cancelled();
            });
        },
        [this, &under](const std::string &what, double fraction) {
            ShowPanel(what + " " + under.name, fraction);
        },
        [this, kind, outcome, started] {
            BackgroundTask *task = *started;
            if (task != Of(kind).task.get()) {
                Ended(task);
                return;
            }
            Of(kind).task.reset();
            if (!Opening(OpeningKind::Coast) && !Opening(OpeningKind::Climate))
                form.HideProgress();
            // Runs last, when this kind no longer counts as under way, so the outcome can itself
            // start an opening, as CoastOpened does with a climate.
            if (*outcome)
                (*outcome)();
        });
    // Set before the loop turns again, so before the task's end can be told.
    *started = under.task.get();
    ShowPanel("Opening " + under.name, -1);
}

void FileOpenings::StartAfterFrame(OpeningKind kind, const std::string &path, Work work)
{
    Cancel(kind);
    Under &under = Of(kind);
    under.afterFrame = true;
    const unsigned run = ++under.run;
    form.AfterNextFrame([this, kind, path, work = std::move(work), run] {
        Under &waiting = Of(kind);
        // The flag alone is not enough: if run 1 is cancelled and run 2 is waiting, the flag is
        // set again, and only 1 != 2 stops the first callback from starting its file.
        if (!waiting.afterFrame || waiting.run != run)
            return;
        waiting.afterFrame = false;
        Start(kind, path, work);
    });
}

void FileOpenings::Cancel(OpeningKind kind)
{
    Under &under = Of(kind);
    if (!under.task && !under.afterFrame)
        return;
    under.afterFrame = false;
    if (under.task) {
        under.task->Cancel();
        stopped.push_back(std::move(under.task));
    }
    // The panel stays while the other kind is still opening.
    if (!Opening(OpeningKind::Coast) && !Opening(OpeningKind::Climate))
        form.HideProgress();
}

void FileOpenings::CancelAll()
{
    Cancel(OpeningKind::Coast);
    Cancel(OpeningKind::Climate);
}

bool FileOpenings::Opening(OpeningKind kind) const
{
    const Under &under = Of(kind);
    return under.task || under.afterFrame;
}

bool FileOpenings::AllEnded() const
{
    return !Opening(OpeningKind::Coast) && !Opening(OpeningKind::Climate) && stopped.empty();
}

void FileOpenings::Recentre()
{
    if (form.ProgressShown())
        ShowPanel(panelText, panelFraction);
}

void FileOpenings::ShowPanel(const std::string &text, double fraction)
{
    // Kept so that Recentre can show the same text and share at a new place.
    panelText = text;
    panelFraction = fraction;
    const PixelBox chart = area();
    form.ShowProgress(text + "\u2026", fraction, (chart.left + chart.right) / 2,
                      (chart.top + chart.bottom) / 2);
}

void FileOpenings::Ended(BackgroundTask *task)
{
    std::erase_if(stopped, [task](const auto &ended) { return ended.get() == task; });
}
