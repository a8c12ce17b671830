#pragma once
#include <functional>
#include <string>
#include <vector>

// Whether the window system can be reached at all: a display named in the environment
// (DISPLAY, WAYLAND_DISPLAY), a platform chosen with QT_QPA_PLATFORM, or one chosen on the
// command line with -platform. Without any of them Qt would abort on start-up.
bool DisplayAvailable(const std::function<std::string(const char *)> &environment,
                      const std::vector<std::string> &arguments);
