#include "ExposureCommand.h"

#include "ChartViewOptions.h"
#include "ClimateFile.h"
#include "ClimateText.h"
#include "CoastExposure.h"
#include "CoastMapPicture.h"
#include "CommandCoast.h"
#include "MapOutputName.h"
#include "NumberOption.h"
#include "NumberText.h"
#include "ProgressLine.h"
#include "ThreadsOption.h"

#include <QFile>
#include <QFileInfo>

#include <iostream>

namespace {

struct ExposureOptions
{
    CoastChoice coast;
    QString climate;
    double above = 0.5;   // in the climate's height unit
    QString output;       // a GIS file or a picture; empty: CSV on standard output
    ChartViewChoice view; // the picture's size and view
    int threads = AllCores();
};

CliOptions ExposureOptionList(ExposureOptions &options)
{
    CliOptions list = CoastOptionList(options.coast, CoastFileNeed::Required);
    Append(list, {
                     FileOption("climate", "FILE",
                                "the wave climate: an NDBC buoy record (standard meteorological "
                                "text) or a CSV table direction,height,frequency[,period]",
                                options.climate, "give the wave climate with --climate FILE"),
                     NumberOption("above", "H",
                                  "the shore height a beach works at, in the climate's unit, "
                                  "{range}",
                                  {0, 1000}, options.above),
                     FileOption("output", "OUT",
                                "write the segments as lines to OUT (.gpkg, .geojson, .kml or "
                                ".shp) instead of CSV to standard output, or draw the coast in "
                                "a picture (.png, .jpg or .jpeg), each segment in the colour "
                                "ramp's colour at its share_above",
                                options.output),
                     ThreadsOption(options.threads),
                 });
    Append(list, ChartViewOptionList(options.view));
    return list;
}

// The coast with each segment in the ramp's colour at its share_above.
CliResult DrawExposure(const ExposureOptions &options, const CommandCoast &prepared,
                       const WaveClimate &climate, const CoastExposure &exposure)
{
    CoastMap map;
    map.key = ExposureKey{FloatToStr(options.above), HeightUnitOf(climate)};
    for (const SegmentExposure &segment : exposure.segments)
        map.shares.push_back(segment.shareAbove);
    const HeldInterrupts held;
    std::string error;
    if (!SaveCoastMap(prepared.run.coast, map, options.view.size.width, options.view.size.height,
                      options.view.box, QFile::encodeName(options.output).toStdString(), error))
        return CliFailure(ExitBadUsage, error);
    return {};
}

CliResult RunExposure(const ExposureOptions &options, std::ostream &out)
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
    // The climate first: a bad one is refused before the coast's longer work.
    WaveClimate climate;
    std::string error;
    if (!ReadClimateFile(QFile::encodeName(options.climate).toStdString(), climate, error))
        return CliFailure(ExitBadUsage, error);
    if (const std::string skipped = SkippedRecordsLine(climate); !skipped.empty())
        std::cerr << "swellchart-cli: " << QFile::encodeName(options.climate).toStdString() << ": "
                  << skipped << '\n';

    CommandCoast prepared(options.coast, options.threads);
    if (!prepared.loaded)
        return prepared.failure;
    const CoastExposure exposure =
        ExposureOf(prepared.run, climate, options.above, std::ref(prepared.progress));
    if (options.output.isEmpty()) {
        WriteExposureTable(prepared.run, exposure, out);
        return TableWritten(out);
    }
    if (picture)
        return DrawExposure(options, prepared, climate, exposure);
    const CoastExport data = ExposureExport(
        prepared.run, exposure, climate, QFileInfo(options.climate).fileName().toStdString(),
        options.above, QFile::encodeName(options.output).toStdString());
    return WriteGisOutput(data);
}

const CliCommandLine<ExposureOptions> ExposureCommandLine{
    .name = "exposure",
    .description =
        "Works out how often each beach segment of a coast file gets a wave: every sea state of a "
        "wave climate (each hour of a buoy record, or each row of a climate table with its "
        "frequency) is evaluated with the model and shelter of `table`, and summed per segment. "
        "Prints CSV: segment, lon, lat, bearing, share_above (the share of the time the shore "
        "height is at least --above), mean_height, power (the time-weighted mean of height "
        "squared times period, or of height squared where the climate has no period), "
        "best_direction (the direction bringing the most power) and records. A beach facing "
        "away gets no wave. Heights are in the climate's unit (metres from a buoy). With --output, "
        "the segments as lines in a GIS file, or the coast in a picture of --size, north up, "
        "coloured by share_above.",
    .options = ExposureOptionList,
    .work = RunExposure,
};

} // namespace

int RunExposureCommand(const QStringList &arguments, std::ostream &out, std::ostream &err)
{
    return RunCommandLine(ExposureCommandLine, arguments, out, err);
}
