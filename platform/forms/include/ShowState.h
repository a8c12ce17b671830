#pragma once
#include <string>
#include <vector>

// How the main window first appears. A desktop launcher asks for a maximised or minimised start
// with -maximized or -iconic (one or two leading dashes; -minimized is taken as -iconic).
// Everything else on the command line is ignored: the program takes no arguments of its own.
enum class ShowState
{
    Normal,
    Maximized,
    Minimized,
};

// The last show request on the command line wins.
ShowState ShowStateFromArguments(const std::vector<std::string> &arguments);
