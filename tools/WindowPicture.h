#pragma once
#include "RenderCommand.h"

#include <string>

struct WindowPictureResult
{
    enum class Outcome
    {
        Saved,
        NotWritten, // the file could not be written; nothing is left there
        BadCoast,   // the coast file, its climate or a beach or time asked of them is not there
        Failed      // the window itself failed: a handler raised an error
    };
    Outcome outcome = Outcome::Saved;
    std::string error; // one line, for NotWritten and Failed
};

// Starts the application offscreen and opens the window as the program does (Initialize,
// CreateForm, Run), then, as a user would: opens options.coast when it names a file, clicks "plot
// beach bearings" when options.plot asks, moves the height slider to options.height and the
// direction slider to options.direction, each raising the window's own handlers, and saves the
// client area to options.output at options.scale. Closing the window ends the run. Once per
// process: it creates the application object.
WindowPictureResult SaveWindowPicture(const RenderOptions &options);
