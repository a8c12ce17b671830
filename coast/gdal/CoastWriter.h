#pragma once
#include "CoastFile.h"

// Writes exported segments through GDAL (the module's side of WriteCoastFile).
bool WriteCoast(const CoastExport &data, std::string &error);
