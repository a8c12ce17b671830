#pragma once
#include <functional>
#include <string>
#include <vector>

// Why the window system cannot be reached, in one line, or empty when it can. A platform chosen
// with QT_QPA_PLATFORM or -platform, or a Wayland display, is taken as given; otherwise the X
// display (DISPLAY, or -display on the command line) must be named and must answer, since Qt
// aborts the process when it cannot open it.
std::string DisplayProblem(const std::function<std::string(const char *)> &environment,
                           const std::vector<std::string> &arguments,
                           const std::function<bool(const std::string &)> &xServerAnswers);

// Whether an X server accepts a connection on this display name.
bool XServerAnswers(const std::string &display);
