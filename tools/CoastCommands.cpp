#include "CoastCommands.h"

#include "ChartLayout.h"
#include "CoastRunOutput.h"
#include "CoastSweep.h"
#include "CoastSweepPicture.h"
#include "CoastTile.h"
#include "CommandCoast.h"
#include "FileCoastLayOut.h"
#include "OffscreenGui.h"
#include "PictureOutput.h"
#include "ProgressLine.h"
#include "SwellOptions.h"
#include "ThreadsOption.h"
#include "WindowArrangement.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <iostream>
#include <sstream>

namespace {

// A picture or export is put in place whole or not at all; Ctrl+C while it is written waits for it.
bool SavePictureWhole(const QImage &image, const QString &output, std::string &error)
{
    const HeldInterrupts held;
    return WritePicture(image, output, error);
}

QString CoastName(const CoastChoice &coast)
{
    return QFileInfo(QFile::decodeName(coast.path.c_str())).fileName();
}

} // namespace

CliResult RunCoastTable(const CoastChoice &coast, double direction, double height,
                        const ChartViewChoice &view, std::ostream &out)
{
    // On a tile, the whole file's rows of its segments: level and colour against the largest
    // height of the whole coast, and x,y in the window of the whole file. The table is one
    // direction, little work beside the commands one cuts a coast into tiles for.
    CoastChoice whole = coast;
    whole.options.read.bbox.reset();
    CommandCoast prepared(whole);
    if (!prepared.loaded)
        return prepared.failure;
    const std::optional<std::array<double, 4>> &tile = coast.options.read.bbox;
    if (tile && std::none_of(prepared.run.coast.segments.begin(), prepared.run.coast.segments.end(),
                             [&tile](const LoadedSegment &s) { return TileHolds(*tile, s.point); }))
        return CliFailure(ExitBadUsage, EmptyTileError(*tile, coast.path));
    // Where the window draws each segment's point, so a row can be found on its picture.
    const ChartedCoast charted = ChartedFileCoast(prepared.run.coast);
    const ChartLayout chart =
        FileCoastLayOut(prepared.run.coast, view.box)(charted, WindowChartArea(true, view.size));
    WriteCoastTable(prepared.run, direction, height, out, chart.points, tile);
    return TableWritten(out);
}

CliResult RunCoastSweep(const CoastChoice &coast, double height, const QString &output, int threads,
                        std::ostream &out)
{
    CommandCoast prepared(coast, threads);
    if (!prepared.loaded)
        return prepared.failure;

    if (output.isEmpty()) {
        WriteCoastSweep(prepared.run, height, out, threads, std::ref(prepared.progress));
        return TableWritten(out);
    }

    CoastSweepPicture picture(prepared.run.coast.size());
    SweepCoast(
        prepared.run, height,
        [&picture](int direction, const LoadedCoast &loaded) { picture.AddRow(direction, loaded); },
        std::ref(prepared.progress));
    const OffscreenGui gui;
    std::string error;
    if (!SavePictureWhole(picture.Draw(CoastName(coast), height), output, error))
        return CliFailure(ExitBadUsage, error);
    return {};
}

namespace {

struct SwellWindowOptions
{
    CoastChoice coast;
    int threads = AllCores();
};

CliOptions SwellWindowOptionList(SwellWindowOptions &options)
{
    CliOptions list = CoastOptionList(options.coast, CoastFileNeed::Required);
    list.push_back(ThreadsOption(options.threads));
    return list;
}

CliResult RunSwellWindow(const SwellWindowOptions &options, std::ostream &out)
{
    CommandCoast prepared(options.coast, options.threads);
    if (!prepared.loaded)
        return prepared.failure;
    const std::vector<OpenDirections> windows =
        SwellWindowsOf(prepared.run, std::ref(prepared.progress));
    WriteSwellWindows(prepared.run, windows, out);
    return TableWritten(out);
}

const CliCommandLine<SwellWindowOptions> SwellWindowCommandLine{
    .name = "swell-window",
    .description =
        "Prints each beach segment's swell window as CSV: the whole-degree directions, true, "
        "from which a swell reaches it (its beach faces within 90 degrees and land does not "
        "stop all of it), as ranges such as 212-300 or 355-20;40-61.",
    .options = SwellWindowOptionList,
    .work = RunSwellWindow,
};

struct ExportOptions
{
    CoastChoice coast;
    double direction = 270; // swell direction, degrees true
    double height = 10;     // wave height at sea
    QString output;
};

CliOptions ExportOptionList(ExportOptions &options)
{
    CliOptions list = CoastOptionList(options.coast, CoastFileNeed::Required);
    Append(list, {
                     DirectionOption(AnyCompassDirection,
                                     "swell direction, degrees true, where it comes from, {range}",
                                     options.direction),
                     HeightOption(SeaHeights, HeightHelp, options.height),
                     {QStringLiteral("output"), QStringLiteral("OUT"),
                      "the file to write: .geojson, .gpkg, .kml or .shp",
                      [&options](const QString &value) -> std::string {
                          if (value.isEmpty())
                              return "--output: needs a file name";
                          options.output = value;
                          return {};
                      },
                      "give the file to write with --output OUT"},
                 });
    return list;
}

CliResult RunExport(const ExportOptions &options, std::ostream &)
{
    CommandCoast prepared(options.coast);
    if (!prepared.loaded)
        return prepared.failure;
    const std::string path = QFile::encodeName(options.output).toStdString();
    const CoastExport data =
        CoastExportOf(prepared.run, options.direction, options.height,
                      options.coast.options.shelter, options.coast.options.read.smoothMetres, path);
    return WriteGisOutput(data);
}

const CliCommandLine<ExportOptions> ExportCommandLine{
    .name = "export",
    .description =
        "Writes the coast's beach segments as line features with the properties of `table "
        "--coast` (segment, lon, lat, bearing, offset, height, level, colour, sheltered), in the "
        "format the output's extension names; a KML is styled in each segment's colour. The "
        "layer's metadata records the swell direction (degrees true, where it comes from), the "
        "height, the fetch, the spread, the length of shore the bearings are taken over and these "
        "conventions.",
    .options = ExportOptionList,
    .work = RunExport,
};

} // namespace

int RunSwellWindowCommand(const QStringList &arguments, std::ostream &out, std::ostream &err)
{
    return RunCommandLine(SwellWindowCommandLine, arguments, out, err);
}

int RunExportCommand(const QStringList &arguments, std::ostream &out, std::ostream &err)
{
    return RunCommandLine(ExportCommandLine, arguments, out, err);
}
