#include "CoastRunOutput.h"

#include "CoastSegments.h"
#include "CoastTile.h"
#include "HeightColour.h"
#include "ShortestText.h"

#include <cstdint>
#include <cstdio>

namespace {

constexpr int DirectionsRound = 360;

std::string ColourText(ColourValue colour)
{
    char text[8];
    std::snprintf(text, sizeof text, "#%02x%02x%02x", colour & 0xFFu, colour >> 8 & 0xFFu,
                  colour >> 16 & 0xFFu);
    return text;
}

void Report(const ProgressReport &progress, const char *what, std::size_t done, std::size_t total)
{
    if (progress)
        progress(what, done, total);
}

} // namespace

void WriteCoastTable(CoastRun &run, double direction, double height, std::ostream &out,
                     std::span<const CoastPoint> chartPoints,
                     const std::optional<std::array<double, 4>> &tile)
{
    run.Evaluate(direction, height);
    const LoadedCoast &coast = run.coast;
    const bool withChart = chartPoints.size() == coast.size();
    out << "segment,lon,lat,bearing,offset,height,level,colour,sheltered"
        << (withChart ? ",x,y\n" : "\n");
    for (std::size_t i = 0; i < coast.size(); ++i) {
        if (tile && !TileHolds(*tile, coast.segments[i].point))
            continue;
        const double shore = coast.shoreHeights[i];
        out << coast.segments[i].id << ',' << ShortestText(coast.segments[i].point.lon) << ','
            << ShortestText(coast.segments[i].point.lat) << ','
            << ShortestText(coast.beachBearings[i]) << ',' << ShortestText(coast.bearingOffsets[i])
            << ',' << ShortestText(shore) << ',' << RatioLevel(coast.maxShoreHeight, shore) << ','
            << ColourText(RatioColour(coast.maxShoreHeight, shore)) << ','
            << ShortestText(coast.sheltered[i]);
        if (withChart)
            out << ',' << chartPoints[i].x << ',' << chartPoints[i].y;
        out << '\n';
    }
}

std::vector<OpenDirections> SwellWindowsOf(CoastRun &run, const ProgressReport &progress)
{
    // A swell reaches a beach when some of it gets there: it faces within 90 degrees and land
    // does not stop all of it, which is a height above zero for any height at sea.
    std::vector<OpenDirections> windows(run.coast.size());
    for (int direction = 0; direction < DirectionsRound; ++direction) {
        Report(progress, "swell windows", direction, DirectionsRound);
        run.Evaluate(direction, 2);
        for (std::size_t i = 0; i < windows.size(); ++i)
            windows[i][direction] = run.coast.shoreHeights[i] > 0;
    }
    Report(progress, "swell windows", DirectionsRound, DirectionsRound);
    return windows;
}

void WriteSwellWindows(const CoastRun &run, const std::vector<OpenDirections> &windows,
                       std::ostream &out)
{
    const LoadedCoast &coast = run.coast;
    out << "segment,lon,lat,bearing,open\n";
    for (std::size_t i = 0; i < coast.size(); ++i)
        out << coast.segments[i].id << ',' << ShortestText(coast.segments[i].point.lon) << ','
            << ShortestText(coast.segments[i].point.lat) << ','
            << ShortestText(coast.beachBearings[i]) << ',' << OpenRangesText(windows[i]) << '\n';
}

CoastExport CoastExportOf(CoastRun &run, double direction, double height,
                          const ShelterSettings &shelter, double smoothMetres,
                          const std::string &path)
{
    run.Evaluate(direction, height);
    const LoadedCoast &coast = run.coast;
    CoastExport data;
    data.path = path;
    data.layer = "shore_heights";
    data.metadata = {
        {"swell_direction_deg", ShortestText(direction)},
        {"swell_direction_convention",
         "degrees true, clockwise from north; the direction the swell comes from"},
        {"sea_wave_height", ShortestText(height)},
        {"fetch_km", ShortestText(shelter.fetchKm)},
        {"spread_deg", ShortestText(shelter.spreadDegrees)},
        {"smooth_m", ShortestText(smoothMetres)},
        {"bearing_convention",
         "beach bearing: the seaward normal, at its midpoint, of the geodesic from smooth_m / 2 "
         "before the segment's middle to smooth_m / 2 after it along the file's line or ring "
         "(clamped at a line's ends, at most half a ring's length in all); where both lie on the "
         "segment, as with smooth_m 0, its own geodesic's at the segment's point; degrees true in "
         "(0, 360]"},
        {"shelter_convention",
         "sheltered: share of the swell land stops on rays from 1 m seaward toward the swell, "
         "out to fetch_km, one ray per whole degree within spread_deg, cosine-weighted"},
        {"colour_convention",
         "level and colour: the colour ramp at the ratio of height to the largest height on the "
         "coast, level 0 (black to blue) to 7 (white, the largest)"},
        {"source", coast.name},
    };
    data.features.reserve(coast.size());
    for (std::size_t i = 0; i < coast.size(); ++i) {
        const LoadedSegment &s = coast.segments[i];
        const double shore = coast.shoreHeights[i];
        const ColourValue colour = RatioColour(coast.maxShoreHeight, shore);
        ExportFeature feature;
        feature.from = s.from;
        feature.to = s.to;
        feature.colour = colour;
        feature.fields = {
            {"segment", static_cast<std::int64_t>(s.id)},
            {"lon", s.point.lon},
            {"lat", s.point.lat},
            {"bearing", coast.beachBearings[i]},
            {"offset", coast.bearingOffsets[i]},
            {"height", shore},
            {"level", static_cast<std::int64_t>(RatioLevel(coast.maxShoreHeight, shore))},
            {"colour", ColourText(colour)},
            {"sheltered", coast.sheltered[i]},
        };
        data.features.push_back(std::move(feature));
    }
    return data;
}
