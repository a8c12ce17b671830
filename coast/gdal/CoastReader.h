#pragma once
#include "CoastFile.h"

// Reads a coast file through GDAL (the module's side of ReadCoastFile).
bool ReadCoast(const CoastReadOptions &options, CoastGeometry &coast, std::string &error);
