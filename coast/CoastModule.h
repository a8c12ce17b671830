#pragma once
#include "CoastModuleApi.h"

#include <string>

// Opens the GDAL module the first time it is asked for and keeps it open. Returns nullptr with
// one line in error when it cannot be found or loaded.
const CoastModuleApi *LoadCoastModule(std::string &error);

// The module if it is already loaded, else nullptr; safe in a signal handler.
const CoastModuleApi *LoadedCoastModule() noexcept;
