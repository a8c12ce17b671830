#include "CoastExposure.h"

#include "HeightColour.h"
#include "ShortestText.h"

#include <algorithm>
#include <numeric>

namespace {

// The records in the order they are evaluated: by direction, then height, then file order.
std::vector<std::size_t> EvaluationOrder(const std::vector<ClimateRecord> &records)
{
    std::vector<std::size_t> order(records.size());
    std::iota(order.begin(), order.end(), std::size_t(0));
    std::stable_sort(order.begin(), order.end(), [&records](std::size_t a, std::size_t b) {
        if (records[a].direction != records[b].direction)
            return records[a].direction < records[b].direction;
        return records[a].height < records[b].height;
    });
    return order;
}

struct Sums
{
    double time = 0, timeAbove = 0, heightTime = 0;
    double power = 0, powerTime = 0;
    double groupPower = 0, bestPower = 0;
    std::optional<double> bestDirection;
};

std::string Colour(ColourValue colour)
{
    char text[8];
    std::snprintf(text, sizeof text, "#%02x%02x%02x", colour & 0xFFu, colour >> 8 & 0xFFu,
                  colour >> 16 & 0xFFu);
    return text;
}

std::string OptionalText(const std::optional<double> &value)
{
    return value ? ShortestText(*value) : std::string();
}

} // namespace

CoastExposure ExposureOf(CoastRun &run, const WaveClimate &climate, double above,
                         const ProgressReport &progress, const std::atomic<bool> *stop)
{
    const std::vector<ClimateRecord> &records = climate.records;
    CoastExposure result;
    result.records = records.size();
    result.powerWithPeriod =
        std::any_of(records.begin(), records.end(),
                    [](const ClimateRecord &r) { return r.period.has_value(); });
    const std::size_t n = run.coast.size();
    std::vector<Sums> sums(n);
    const std::vector<std::size_t> order = EvaluationOrder(records);

    const auto closeGroup = [&sums](double direction) {
        for (Sums &s : sums) {
            if (s.groupPower > s.bestPower) {
                s.bestPower = s.groupPower;
                s.bestDirection = direction;
            }
            s.groupPower = 0;
        }
    };
    for (std::size_t k = 0; k < order.size(); ++k) {
        if (stop && stop->load(std::memory_order_relaxed))
            break;
        if (progress)
            progress("exposure", k, order.size());
        const ClimateRecord &record = records[order[k]];
        run.Evaluate(record.direction, record.height);
        const bool countsInPower = !result.powerWithPeriod || record.period.has_value();
        const double period = result.powerWithPeriod && record.period ? *record.period : 1.0;
        for (std::size_t i = 0; i < n; ++i) {
            Sums &s = sums[i];
            const double height = std::max(0.0, run.coast.shoreHeights[i]);
            s.time += record.weight;
            if (height >= above)
                s.timeAbove += record.weight;
            s.heightTime += record.weight * height;
            if (countsInPower) {
                const double power = record.weight * height * height * period;
                s.power += power;
                s.powerTime += record.weight;
                s.groupPower += power;
            }
        }
        if (k + 1 == order.size() || records[order[k + 1]].direction != record.direction)
            closeGroup(record.direction);
    }
    if (progress)
        progress("exposure", order.size(), order.size());

    result.segments.resize(n);
    for (std::size_t i = 0; i < n; ++i) {
        const Sums &s = sums[i];
        SegmentExposure &e = result.segments[i];
        if (s.time > 0) {
            e.shareAbove = s.timeAbove / s.time;
            e.meanHeight = s.heightTime / s.time;
        }
        if (s.powerTime > 0)
            e.power = s.power / s.powerTime;
        e.bestDirection = s.bestDirection;
    }
    return result;
}

void WriteExposureTable(const CoastRun &run, const CoastExposure &exposure, std::ostream &out)
{
    const LoadedCoast &coast = run.coast;
    out << "segment,lon,lat,bearing,share_above,mean_height,power,best_direction,records\n";
    for (std::size_t i = 0; i < coast.size(); ++i) {
        const SegmentExposure &e = exposure.segments[i];
        out << coast.segments[i].id << ',' << ShortestText(coast.segments[i].point.lon) << ','
            << ShortestText(coast.segments[i].point.lat) << ','
            << ShortestText(coast.beachBearings[i]) << ',' << ShortestText(e.shareAbove) << ','
            << ShortestText(e.meanHeight) << ',' << ShortestText(e.power) << ','
            << OptionalText(e.bestDirection) << ',' << exposure.records << '\n';
    }
}

CoastExport ExposureExport(const CoastRun &run, const CoastExposure &exposure,
                           const WaveClimate &climate, const std::string &climateName, double above,
                           const std::string &path)
{
    const LoadedCoast &coast = run.coast;
    CoastExport data;
    data.path = path;
    data.layer = "exposure";
    data.metadata = {
        {"climate", climateName},
        {"climate_kind",
         climate.source == ClimateSource::BuoyRecord ? "buoy record" : "climate table"},
        {"above", ShortestText(above)},
        {"records", std::to_string(exposure.records)},
        {"records_skipped", std::to_string(climate.Skipped())},
        {"share_above_convention",
         "share of the climate's time the shore height is at least `above`, in the unit of the "
         "climate's heights"},
        {"power_convention", exposure.powerWithPeriod
                                 ? "time-weighted mean of shore height squared times period; "
                                   "records without a period left out"
                                 : "time-weighted mean of shore height squared (no period)"},
        {"best_direction_convention",
         "the direction (degrees true, where the waves come from) bringing the most power"},
        {"colour_convention", "colour: the colour ramp at share_above, white at 1"},
        {"source", coast.name},
    };
    data.features.reserve(coast.size());
    for (std::size_t i = 0; i < coast.size(); ++i) {
        const LoadedSegment &s = coast.segments[i];
        const SegmentExposure &e = exposure.segments[i];
        ExportFeature feature;
        feature.from = {s.from.lon, s.from.lat};
        feature.to = {s.to.lon, s.to.lat};
        feature.colour = RatioColour(1.0, e.shareAbove);
        feature.fields = {
            {"segment", static_cast<std::int64_t>(s.id)},
            {"lon", s.point.lon},
            {"lat", s.point.lat},
            {"bearing", coast.beachBearings[i]},
            {"share_above", e.shareAbove},
            {"mean_height", e.meanHeight},
            {"power", e.power},
            {"best_direction", OptionalText(e.bestDirection)},
            {"records", static_cast<std::int64_t>(exposure.records)},
            {"colour", Colour(feature.colour)},
        };
        data.features.push_back(std::move(feature));
    }
    return data;
}
