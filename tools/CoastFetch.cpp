#include "CoastFetch.h"

#include "ShortestText.h"

#include <GeographicLib/Geodesic.hpp>

#include <cmath>

namespace {

void Report(const ProgressReport &progress, std::size_t done, std::size_t total)
{
    if (progress)
        progress("fetch", done, total);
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
    for (std::size_t i = 0; i < coast.size(); ++i) {
        Report(progress, i, coast.size());
        const std::string where = std::to_string(i) + ',' +
                                  ShortestText(coast.segments[i].point.lon) + ',' +
                                  ShortestText(coast.segments[i].point.lat) + ',' +
                                  ShortestText(coast.beachBearings[i]) + ',';
        for (double direction : directions)
            out << where << ShortestText(direction) << ','
                << ShortestText(FetchToward(run, i, direction)) << '\n';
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
    data.features.reserve(coast.size() * directions.size());
    for (std::size_t i = 0; i < coast.size(); ++i) {
        Report(progress, i, coast.size());
        const LonLat from = coast.segments[i].point;
        for (double direction : directions) {
            const double metres = FetchToward(run, i, direction);
            double lat = 0, lon = 0;
            wgs84.Direct(from.lat, from.lon, direction, metres, lat, lon);
            ExportFeature ray;
            ray.from = {from.lon, from.lat};
            ray.to = {lon, lat};
            ray.fields = {
                {"segment", static_cast<std::int64_t>(i)},
                {"lon", from.lon},
                {"lat", from.lat},
                {"bearing", coast.beachBearings[i]},
                {"direction", direction},
                {"fetch_m", metres},
            };
            data.features.push_back(std::move(ray));
        }
    }
    Report(progress, coast.size(), coast.size());
    return data;
}
