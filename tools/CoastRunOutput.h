#pragma once
#include "CoastModel.h"
#include "CoastRun.h"
#include "ShelterSettings.h"
#include "SwellWindows.h"

#include <array>
#include <optional>
#include <ostream>
#include <span>
#include <string>
#include <vector>

// One CSV row per segment: segment,lon,lat,bearing,offset,height,level,colour,sheltered, and x,y
// when chartPoints holds a point for every segment (where the window draws it, client pixels).
// With a tile (a --bbox as TileHolds takes it), only the rows of the segments it holds.
void WriteCoastTable(CoastRun &run, double direction, double height, std::ostream &out,
                     std::span<const CoastPoint> chartPoints = {},
                     const std::optional<std::array<double, 4>> &tile = {});

// Every segment's swell window: segment,lon,lat,bearing,open.
std::vector<OpenDirections> SwellWindowsOf(CoastRun &run, const ProgressReport &progress = {});
void WriteSwellWindows(const CoastRun &run, const std::vector<OpenDirections> &windows,
                       std::ostream &out);

// The segments as line features for an export, with the table's properties and the layer's
// metadata (the swell's direction and height, the fetch and spread, the length of shore the
// bearings are taken over, and the conventions).
CoastExport CoastExportOf(CoastRun &run, double direction, double height,
                          const ShelterSettings &shelter, double smoothMetres,
                          const std::string &path);
