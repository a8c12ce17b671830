#pragma once
#include "CoastGeometry.h"

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <variant>
#include <vector>

// Reading and writing GIS files. GDAL sits in a module of its own, loaded the first time one of
// these is called, so a program that never opens a coast never loads it.

enum class SeaSide
{
    Right, // the sea on the right of a line as drawn (the default)
    Left
};

struct CoastReadOptions
{
    std::string path;
    std::string layer;                         // empty: the first layer with lines or polygons
    std::optional<std::array<double, 4>> bbox; // west, south, east, north in degrees
    SeaSide seaSide = SeaSide::Right;          // for lines only; polygons decide by their area
    std::string crs;     // the coordinates' system, in place of the file's own; empty: the file's
    double reachKm = 50; // how far outside the box shelter still looks
    // The length of shore each beach bearing is taken over, in metres (BeachBearings.h); 0: each
    // segment's own bearing.
    double smoothMetres = 500;
    int threads = 1; // how many threads work out the bearings; the same numbers on any
    // Optional: told the share of features read so far; answering false stops the reading, which
    // then fails.
    std::function<bool(double fraction)> progress;
};

// Reads the coast. On failure returns false with one line in error naming the file (or the
// argument) and what is wrong; GDAL's own messages are caught, never printed.
bool ReadCoastFile(const CoastReadOptions &options, CoastGeometry &coast, std::string &error);

// One exported segment: a two-point line with the properties of a table row, in column order.
struct ExportFeature
{
    LonLat from;
    LonLat to;
    std::vector<std::pair<std::string, std::variant<std::int64_t, double, std::string>>> fields;
    std::uint32_t colour = 0; // 0x00BBGGRR, the segment's ramp colour (KML style)
};

struct CoastExport
{
    std::string path;                                          // format from the extension
    std::string layer;                                         // layer name
    std::vector<std::pair<std::string, std::string>> metadata; // written into the layer
    std::vector<ExportFeature> features;
};

// Writes the features through GDAL in the format the extension names (.geojson, .gpkg, .kml,
// .shp), atomically: a failed or interrupted write leaves no file. One line in error on failure.
bool WriteCoastFile(const CoastExport &data, std::string &error);

// Removes whatever the write in progress has put on disk so far. Safe to call from a signal
// handler (it only unlinks), so a SIGINT handler can call it before _exit and leave no file.
void AbandonCoastWrite() noexcept;
