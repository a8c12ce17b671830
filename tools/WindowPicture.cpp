#include "WindowPicture.h"

#include "ClientAreaPicture.h"
#include "ClimateTimes.h"
#include "DirectionRange.h"
#include "OffscreenGui.h"
#include "TApplication.h"
#include "Unit1.h"

#include <QFile>
#include <QGuiApplication>
#include <QStyleHints>
#include <QTimer>

#include <optional>
#include <string>

namespace {

WindowPictureResult BadCoast(std::string error)
{
    return {WindowPictureResult::Outcome::BadCoast, std::move(error)};
}

// Moves the time slider to the buoy record of that time, the last at or before it.
WindowPictureResult ShowRecordAt(const ClimateTime &time)
{
    const WindowClimate &climate = *Form1->Map->Climate();
    if (climate.byTime.empty())
        return BadCoast("--at: " + climate.path + " has no times; only a buoy record has");
    const std::optional<std::size_t> position =
        LastRecordAtOrBefore(climate.climate, climate.byTime, time);
    if (!position)
        return BadCoast(
            "--at: " + ClimateTimeText(time) + " comes before the first record, at " +
            ClimateTimeText(
                climate.climate.records[climate.byTime.front()].time.value_or(ClimateTime{})));
    Form1->Map->ShowRecordAt(*position);
    return {};
}

// What a user does once the window is open, and the picture of what they then see.
WindowPictureResult WorkTheWindow(const RenderOptions &options)
{
    int direction = options.direction;
    if (options.coast.Loaded()) {
        std::string error;
        Form1->Map->Worked().PrepareShelterAhead(false);
        if (!Form1->Map->OpenCoast(options.coast.options, error))
            return BadCoast(error);
        if (options.view.box)
            Form1->Map->ViewCoast(*options.view.box);
        // The slider runs round the whole compass, from where the coast faces.
        direction = options.directionGiven ? CompassDegrees(options.direction)
                                           : int(Form1->TrackBarWindDirection->Position);
    }
    if (options.plot)
        Form1->ButtonPlotBeachAngles->Click();
    // A coast file opens at a height of its own unless one is given.
    if (!options.coast.Loaded() || options.heightGiven)
        Form1->TrackBarWaveHeight->MoveThumbTo(options.height);
    Form1->TrackBarWindDirection->MoveThumbTo(direction);
    Application->ProcessMessages();
    if (!options.climate.isEmpty()) {
        std::string error;
        if (!Form1->Map->OpenClimate(QFile::encodeName(options.climate).toStdString(),
                                     options.above, error))
            return BadCoast(error);
        Form1->Map->ShowExposure(options.exposure);
        if (options.at)
            if (const WindowPictureResult shown = ShowRecordAt(*options.at);
                shown.outcome != WindowPictureResult::Outcome::Saved)
                return shown;
        Application->ProcessMessages();
    }
    if (options.pin >= 0 && !Form1->Map->PinBeach(std::size_t(options.pin)))
        return BadCoast("--pin: this coast has no segment " + std::to_string(options.pin) +
                        " (the table's segment column gives its numbers)");
    Application->ProcessMessages();

    WindowPictureResult result;
    if (!SaveClientArea(*Form1, QFile::encodeName(options.output).toStdString(), options.scale,
                        result.error))
        result.outcome = WindowPictureResult::Outcome::NotWritten;
    return result;
}

} // namespace

WindowPictureResult SaveWindowPicture(const RenderOptions &options)
{
    UseOffscreenPlatform(options.scale, {options.view.size.width, options.view.size.height});
    const QuietQtMessages quiet;

    WindowPictureResult result;
    // A handler's error would open a box that no one can close offscreen; it fails the run.
    Application->SetExceptionPresenter([&result](const std::string &, const std::string &text) {
        if (result.outcome != WindowPictureResult::Outcome::Failed) {
            result.outcome = WindowPictureResult::Outcome::Failed;
            result.error = text;
        }
    });

    static int argc = 1;
    static char name[] = "swellchart-cli";
    static char *argv[] = {name, nullptr};
    Application->Initialize(argc, argv);
    // The edit box with the keyboard focus shows its cursor steadily, so every picture of the
    // same window is the same whenever it is taken.
    QGuiApplication::styleHints()->setCursorFlashTime(0);
    Application->CreateForm(Form1);
    // No frame on this platform: the outer size is the client area's.
    Form1->Width = options.view.size.width;
    Form1->Height = options.view.size.height;

    // Runs once Run has shown the window, as the first thing its event loop does.
    QTimer::singleShot(0, [&options, &result] {
        const WindowPictureResult worked = WorkTheWindow(options);
        if (result.outcome != WindowPictureResult::Outcome::Failed)
            result = worked;
        Form1->Close();
    });
    Application->Run();
    Application->SetExceptionPresenter(nullptr);
    return result;
}
