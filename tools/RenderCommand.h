#pragma once
#include <QString>
#include <QStringList>

#include <ostream>
#include <string>

// What the window is shown with, and where its picture goes.
struct RenderOptions
{
    int direction = 185; // where the direction slider is moved to, as `table` defaults it
    int height = 0;      // where the height slider is moved to
    bool plot = false;   // click "plot beach bearings" first
    int scale = 1;       // device pixels per window pixel: 2 for a high-density picture
    QString output;      // the PNG file
};

// The arguments of `swellchart-cli render`, read into options, a request for help, or an error.
struct RenderArguments
{
    enum class Outcome
    {
        Run,
        Help,
        Error
    };
    Outcome outcome = Outcome::Run;
    RenderOptions options;
    std::string error; // one line naming the argument at fault
};

RenderArguments ParseRenderArguments(const QStringList &arguments);

// `swellchart-cli render --output FILE.png [--direction DEG] [--height H] [--plot] [--scale N]`:
// the window's client area as a user sees it after working its controls. Creates the process's
// application object, so it runs once per process.
int RunRenderCommand(const QStringList &arguments, std::ostream &out, std::ostream &err);
