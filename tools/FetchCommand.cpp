#include "FetchCommand.h"

#include "ChartViewOptions.h"
#include "CoastFetch.h"
#include "CoastMapPicture.h"
#include "CoastOptionTable.h"
#include "CommandCoast.h"
#include "MapOutputName.h"
#include "NumberOption.h"
#include "ProgressLine.h"
#include "ThreadsOption.h"

#include <QFile>

namespace {

struct FetchOptions
{
    CoastChoice coast;
    double step = 10;     // degrees between directions, as windfetch's 36 rays
    QString output;       // rays in a GIS file or a picture; empty: CSV on standard output
    ChartViewChoice view; // the picture's size and view
    int threads = AllCores();
};

CliOptions FetchOptionList(FetchOptions &options)
{
    CliOptions list = CoastOptionList(options.coast, CoastFileNeed::Required);
    // The shelter distance is the rays' length here: the same option under the name fetch
    // tools give it.
    for (CliOption &option : list)
        if (option.name == QLatin1String("fetch")) {
            option.name = QStringLiteral("max-fetch");
            const CoastOptionRow &fetch = *FindCoastOption("fetch");
            option.help = "how far each ray looks for land (" + std::string(fetch.rangeText) +
                          "; default " + std::string(fetch.defaultText) + ")";
            option.read = [read = option.read](const QString &value) {
                std::string error = read(value);
                if (error.starts_with("--fetch"))
                    error.replace(0, 7, "--max-fetch");
                return error;
            };
        }
    Append(list, {
                     NumberOption("step", "DEG", "degrees between the directions, {range}",
                                  {0.1, 360}, options.step),
                     {QStringLiteral("output"),
                      QStringLiteral("OUT"),
                      "write the rays as lines to OUT (.gpkg or .geojson; also .kml or .shp) "
                      "instead of CSV to standard output, or draw them over the coast in a "
                      "picture (.png, .jpg or .jpeg), each in the colour ramp's colour at its "
                      "share of --max-fetch",
                      [&options](const QString &value) -> std::string {
                          if (value.isEmpty())
                              return "--output: needs a file name";
                          options.output = value;
                          return {};
                      },
                      {}},
                     ThreadsOption(options.threads),
                 });
    Append(list, ChartViewOptionList(options.view));
    return list;
}

// The rays drawn from their segments over the coast, each coloured by its share of the fetch.
CliResult DrawRays(const FetchOptions &options, CommandCoast &prepared, const CoastExport &rays)
{
    const double longest = options.coast.options.shelter.fetchKm * 1000;
    const std::size_t perSegment = FetchDirections(options.step).size();
    CoastMap map;
    map.rays.reserve(rays.features.size());
    for (std::size_t k = 0; k < rays.features.size(); ++k) {
        const ExportFeature &ray = rays.features[k];
        const double metres = std::get<double>(ray.fields.back().second);
        map.rays.push_back({k / perSegment, ray.to, longest > 0 ? metres / longest : 0.0});
    }
    const HeldInterrupts held;
    std::string error;
    if (!SaveCoastMap(prepared.run.coast, map, options.view.size.width, options.view.size.height,
                      options.view.box, QFile::encodeName(options.output).toStdString(), error))
        return CliFailure(ExitBadUsage, error);
    return {};
}

CliResult RunFetch(const FetchOptions &options, std::ostream &out)
{
    const bool picture =
        !options.output.isEmpty() && NamesPicture(QFile::encodeName(options.output).toStdString());
    if (!options.output.isEmpty())
        if (const std::string fault =
                MapOutputFault(QFile::encodeName(options.output).toStdString());
            !fault.empty())
            return CliFailure(ExitBadUsage, fault);
    if (!picture && !options.view.firstOption.empty())
        return CliFailure(ExitBadUsage, "--" + options.view.firstOption +
                                            ": only with an --output picture (.png, .jpg, .jpeg)");
    CommandCoast prepared(options.coast, options.threads);
    if (!prepared.loaded)
        return prepared.failure;
    if (options.output.isEmpty()) {
        WriteFetchTable(prepared.run, options.step, out, std::ref(prepared.progress));
        return TableWritten(out);
    }
    const CoastExport rays = FetchRaysExport(
        prepared.run, options.step, options.coast.options.shelter,
        QFile::encodeName(options.output).toStdString(), std::ref(prepared.progress));
    return picture ? DrawRays(options, prepared, rays) : WriteGisOutput(rays);
}

const CliCommandLine<FetchOptions> FetchCommandLine{
    .name = "fetch",
    .description =
        "Prints how far open water runs from every beach segment toward every direction, as CSV "
        "(segment, lon, lat, bearing, direction, fetch_m): the distance in metres from 1 m "
        "seaward of the segment, straight toward the direction (degrees true), to the first coast "
        "met, up to --max-fetch; with --spread, the cosine-weighted mean of rays every whole "
        "degree within it. A beach facing away gets 0. With --output, the rays as lines in a GIS "
        "file, or drawn over the coast in a picture of --size, north up.",
    .options = FetchOptionList,
    .work = RunFetch,
};

} // namespace

int RunFetchCommand(const QStringList &arguments, std::ostream &out, std::ostream &err)
{
    return RunCommandLine(FetchCommandLine, arguments, out, err);
}
