#pragma once
#include "CoastOptions.h"

#include <string>
#include <vector>

// What the window's command line asks for. The window system's own options (-platform, -style,
// -display, -maximized, ...) are left for Qt and the application object; everything else must be
// one of the program's.
struct WindowArguments
{
    enum class Action
    {
        OpenWindow,
        ShowHelp,
        ShowVersion,
        BadUsage, // error holds the one line to print
    };

    Action action = Action::OpenWindow;
    std::string error;

    // A coast file to open, given as the one plain argument or with --coast, and how to read it.
    // Each option keeps its text as given; its value is checked where the coast is read.
    std::string coastFile;
    std::vector<std::pair<std::string, std::string>> coastOptions; // --layer, --bbox, ...
    // A wave climate to open over that coast once it is shown (--climate FILE).
    std::string climateFile;
};

// Reads the arguments after the program's name.
WindowArguments ParseWindowArguments(const std::vector<std::string> &arguments);

// The coast file and how to read it, from arguments that open the window with one. Returns false
// with one line in error (naming the program) when an option's value is wrong.
bool WindowCoastOptions(const WindowArguments &arguments, CoastOptions &coast, std::string &error);

// The text --help prints and --version prints, each ending in a newline.
std::string WindowHelpText();
std::string WindowVersionText();
