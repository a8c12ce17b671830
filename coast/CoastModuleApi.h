#pragma once
#include "CoastFile.h"

// What the GDAL module hands the loader: one table of entry points, found under one C name.

inline constexpr int CoastModuleVersion = 1;

struct CoastModuleApi
{
    int version = CoastModuleVersion;
    bool (*read)(const CoastReadOptions &, CoastGeometry &, std::string &) = nullptr;
    bool (*write)(const CoastExport &, std::string &) = nullptr;
    void (*abandonWrite)() noexcept = nullptr;
};

#define SWELL_COAST_MODULE_ENTRY "swell_coast_module"
using CoastModuleEntry = const CoastModuleApi *(*)();
