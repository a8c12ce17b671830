#include "WindowPicture.h"

#include "ClientAreaPicture.h"
#include "OffscreenGui.h"
#include "TApplication.h"
#include "Unit1.h"

#include <QFile>
#include <QGuiApplication>
#include <QStyleHints>
#include <QTimer>

namespace {

// What a user does once the window is open, and the picture of what they then see.
WindowPictureResult WorkTheWindow(const RenderOptions &options)
{
    if (options.plot)
        Form1->ButtonPlotBeachAngles->Click();
    Form1->TrackBarWaveHeight->MoveThumbTo(options.height);
    Form1->TrackBarWindDirection->MoveThumbTo(options.direction);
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
    UseOffscreenPlatform(options.scale);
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
