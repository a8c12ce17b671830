#include "DisplayCheck.h"

#include <algorithm>

#include <xcb/xcb.h>

namespace {

bool Given(const std::vector<std::string> &arguments, const std::string &option)
{
    return std::find(arguments.begin(), arguments.end(), option) != arguments.end() ||
           std::find(arguments.begin(), arguments.end(), "-" + option) != arguments.end();
}

// The value after -display or --display, or empty.
std::string DisplayArgument(const std::vector<std::string> &arguments)
{
    for (std::size_t i = 0; i + 1 < arguments.size(); ++i)
        if (arguments[i] == "-display" || arguments[i] == "--display")
            return arguments[i + 1];
    return {};
}

} // namespace

std::string DisplayProblem(const std::function<std::string(const char *)> &environment,
                           const std::vector<std::string> &arguments,
                           const std::function<bool(const std::string &)> &xServerAnswers)
{
    if (!environment("QT_QPA_PLATFORM").empty() || Given(arguments, "-platform"))
        return {};
    if (!environment("WAYLAND_DISPLAY").empty())
        return {};

    std::string display = DisplayArgument(arguments);
    if (display.empty())
        display = environment("DISPLAY");
    if (display.empty())
        return "no display to open the window on (DISPLAY, WAYLAND_DISPLAY and QT_QPA_PLATFORM "
               "are all unset)";
    if (!xServerAnswers(display))
        return "cannot open the display " + display + " (no X server answers there)";
    return {};
}

bool XServerAnswers(const std::string &display)
{
    xcb_connection_t *connection = xcb_connect(display.c_str(), nullptr);
    const bool answers = xcb_connection_has_error(connection) == 0;
    xcb_disconnect(connection);
    return answers;
}
