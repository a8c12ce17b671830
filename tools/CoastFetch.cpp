#include "CoastFetch.h"

#include "ParallelBlocks.h"
#include "ShortestText.h"

#include <GeographicLib/Geodesic.hpp>

#include <algorithm>
#include <cmath>

namespace {

// Rows a thread works out at a time (each a ray, or a few with a spread), and how many the table
// holds before it writes them: a fine step on a long coast gives more rows than fit in memory.
constexpr std::size_t RowsPerBlock = 256;
constexpr std::size_t RowsPerBatch = 65536;

void Report(const ProgressReport &progress, std::size_t done, std::size_t total)
{
    if (progress)
        progress("fetch", done, total);
}

// Whole segments, at least one, of a number of rows at a given count a segment.
std::size_t SegmentsFor(std::size_t rows, std::size_t rowsPerSegment)
{
    return std::max<std::size_t>(1, rows / rowsPerSegment);
}

// One segment's rows of the table, one a direction.
std::string FetchRows(const CoastRun &run, std::size_t segment,
                      const std::vector<double> &directions)
{
    const LoadedCoast &coast = run.coast;
    const std::string where = std::to_string(coast.segments[segment].id) + ',' +
                              ShortestText(coast.segments[segment].point.lon) + ',' +
                              ShortestText(coast.segments[segment].point.lat) + ',' +
                              ShortestText(coast.beachBearings[segment]) + ',';
    std::string rows;
    for (double direction : directions) {
        rows += where;
        AppendShortestText(rows, direction);
        rows += ',';
        AppendShortestText(rows, FetchToward(run, segment, direction));
        rows += '\n';
    }
    return rows;
}

} // namespace

std::vector<double> FetchDirections(double step)
{
    std::vector<double> directions;
    for (int k = 0; k * step < 360.0; ++k)
        directions.push_back(k * step);
    return directions;
}

double FetchToward(const CoastRun &run, std::size_t segment, double direction)
{
    double sum = 0, weights = 0;
    for (const CoastShelter::Ray &ray : run.shelter->Rays(direction)) {
        sum += ray.weight * run.shelter->RayReach(segment, ray.azimuth);
        weights += ray.weight;
    }
    return sum / weights;
}

void WriteFetchTable(const CoastRun &run, double step, std::ostream &out,
                     const ProgressReport &progress)
{
    const LoadedCoast &coast = run.coast;
    const std::vector<double> directions = FetchDirections(step);
    out << "segment,lon,lat,bearing,direction,fetch_m\n";
    // The segments a batch at a time, each segment's rows into a text of its own on whichever
    // thread takes it, and the texts written in the segments' order.
    const std::size_t batch = SegmentsFor(RowsPerBatch, directions.size());
    std::vector<std::string> rows;
    for (std::size_t first = 0; first < coast.size(); first += batch) {
        Report(progress, first, coast.size());
        rows.assign(std::min(batch, coast.size() - first), std::string());
        ParallelBlocks(
            rows.size(), run.shelter->Threads(), SegmentsFor(RowsPerBlock, directions.size()),
            [&](std::size_t begin, std::size_t end) {
                for (std::size_t k = begin; k < end; ++k)
                    rows[k] = FetchRows(run, first + k, directions);
            },
            [&](std::size_t done) { Report(progress, first + done, coast.size()); });
        for (const std::string &text : rows)
            out << text;
    }
    Report(progress, coast.size(), coast.size());
}

CoastExport FetchRaysExport(const CoastRun &run, double step, const ShelterSettings &settings,
                            const std::string &path, const ProgressReport &progress)
{
    const LoadedCoast &coast = run.coast;
    const GeographicLib::Geodesic &wgs84 = GeographicLib::Geodesic::WGS84();
    CoastExport data;
    data.path = path;
    data.layer = "fetch_rays";
    data.metadata = {
        {"max_fetch_km", ShortestText(settings.fetchKm)},
        {"spread_deg", ShortestText(settings.spreadDegrees)},
        {"step_deg", ShortestText(step)},
        {"direction_convention", "degrees true, clockwise from north, toward which the ray runs"},
        {"fetch_convention",
         "fetch_m: metres of open water from 1 m seaward of the segment toward the direction to "
         "the first coast met, up to max_fetch_km; with spread_deg, the cosine-weighted mean of "
         "rays every whole degree within it; 0 for a beach facing away"},
        {"source", coast.name},
    };
    const std::vector<double> directions = FetchDirections(step);
    // Every ray has its place in the features before the threads fill them in.
    data.features.resize(coast.size() * directions.size());
    Report(progress, 0, coast.size());
    ParallelBlocks(
        coast.size(), run.shelter->Threads(), SegmentsFor(RowsPerBlock, directions.size()),
        [&](std::size_t begin, std::size_t end) {
            for (std::size_t i = begin; i < end; ++i) {
                const LonLat from = coast.segments[i].point;
                for (std::size_t d = 0; d < directions.size(); ++d) {
                    const double direction = directions[d];
                    const double metres = FetchToward(run, i, direction);
                    double lat = 0, lon = 0;
                    wgs84.Direct(from.lat, from.lon, direction, metres, lat, lon);
                    ExportFeature &ray = data.features[i * directions.size() + d];
                    ray.from = {from.lon, from.lat};
                    ray.to = {lon, lat};
                    ray.fields = {
                        {"segment", static_cast<std::int64_t>(coast.segments[i].id)},
                        {"lon", from.lon},
                        {"lat", from.lat},
                        {"bearing", coast.beachBearings[i]},
                        {"direction", direction},
                        {"fetch_m", metres},
                    };
                }
            }
        },
        [&](std::size_t done) { Report(progress, done, coast.size()); });
    Report(progress, coast.size(), coast.size());
    return data;
}
