#include "DisplayCheck.h"

#include <algorithm>

bool DisplayAvailable(const std::function<std::string(const char *)> &environment,
                      const std::vector<std::string> &arguments)
{
    for (const char *variable : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        if (!environment(variable).empty())
            return true;
    return std::any_of(arguments.begin(), arguments.end(), [](const std::string &argument) {
        return argument == "-platform" || argument == "--platform";
    });
}
