#pragma once
#include "CoastRun.h"
#include "ShelterSettings.h"
#include "SwellWindows.h"

#include <ostream>
#include <string>
#include <vector>

// One CSV row per segment: segment,lon,lat,bearing,offset,height,level,colour,sheltered.
void WriteCoastTable(CoastRun &run, double direction, double height, std::ostream &out);

// Every segment's swell window: segment,lon,lat,bearing,open.
std::vector<OpenDirections> SwellWindowsOf(CoastRun &run, const ProgressReport &progress = {});
void WriteSwellWindows(const CoastRun &run, const std::vector<OpenDirections> &windows,
                       std::ostream &out);

// The segments as line features for an export, with the table's properties and the layer's
// metadata (the swell's direction and height, the fetch and spread, and the conventions).
CoastExport CoastExportOf(CoastRun &run, double direction, double height,
                          const ShelterSettings &shelter, const std::string &path);
