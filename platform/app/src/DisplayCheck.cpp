#include "DisplayCheck.h"

#include <algorithm>

#include <dlfcn.h>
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

// libxcb is opened here, only once Qt has failed to open the display. Linked in, it would stand
// before the Qt libraries in every symbol lookup the loader makes while the program starts.
// Without it nothing can be asked, and the server is not blamed: Qt's own words say what failed.
bool XServerAnswers(const std::string &display)
{
    void *library = dlopen("libxcb.so.1", RTLD_NOW | RTLD_LOCAL);
    if (!library)
        return true;
    const auto connect = reinterpret_cast<decltype(&xcb_connect)>(dlsym(library, "xcb_connect"));
    const auto hasError = reinterpret_cast<decltype(&xcb_connection_has_error)>(
        dlsym(library, "xcb_connection_has_error"));
    const auto disconnect =
        reinterpret_cast<decltype(&xcb_disconnect)>(dlsym(library, "xcb_disconnect"));
    bool answers = true;
    if (connect && hasError && disconnect) {
        xcb_connection_t *connection = connect(display.c_str(), nullptr);
        answers = hasError(connection) == 0;
        disconnect(connection);
    }
    dlclose(library);
    return answers;
}
