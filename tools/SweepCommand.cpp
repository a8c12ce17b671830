#include "SweepCommand.h"

#include "CoastCommands.h"
#include "FileOutput.h"
#include "OffscreenGui.h"
#include "PictureOutput.h"
#include "ProgressLine.h"
#include "SweepGrid.h"
#include "SweepPicture.h"
#include "SwellOptions.h"

#include <QFile>

#include <functional>
#include <sstream>

namespace {

bool NamesCsv(const QString &path)
{
    return path.endsWith(QLatin1String(".csv"), Qt::CaseInsensitive);
}

// --output: a .csv takes the CSV; a picture's name (or "-") the heat map.
CliOption SweepOutputOption(SweepOptions &options)
{
    CliOption picture = PictureOutputOption(
        "write the CSV to a .csv file, or a heat map to a .png, .jpg or .jpeg (- for a PNG on "
        "standard output); without it the CSV goes to standard output",
        options.output);
    picture.read = [&options, pictureRead = picture.read](const QString &value) {
        options.csvFile = NamesCsv(value);
        if (!options.csvFile)
            return pictureRead(value);
        options.output = value;
        return std::string();
    };
    return picture;
}

// The CSV into a string, then into the file whole or not at all.
CliResult WriteCsvFile(const QString &output, const std::function<CliResult(std::ostream &)> &write)
{
    std::ostringstream csv;
    if (CliResult result = write(csv); result.status != ExitOk)
        return result;
    const std::string text = std::move(csv).str();
    const HeldInterrupts held;
    std::string error;
    if (!WriteFileBytes({text.begin(), text.end()}, QFile::encodeName(output).toStdString(), error))
        return CliFailure(ExitBadUsage, error);
    return {};
}

CliOptions SweepOptionList(SweepOptions &options)
{
    CliOptions list{
        HeightOption({WaveHeightSlider.Min, WaveHeightSlider.Max}, HeightHelp, options.height),
        SweepOutputOption(options),
    };
    Append(list, CoastOptionList(options.coast));
    list.push_back(ThreadsOption(options.threads));
    return list;
}

CliResult RunSweep(const SweepOptions &options, std::ostream &out)
{
    if (const std::string misuse = options.coast.Misuse(); !misuse.empty())
        return CliFailure(ExitBadUsage, misuse);
    if (options.csvFile) {
        SweepOptions toStream = options;
        toStream.output.clear();
        toStream.csvFile = false;
        return WriteCsvFile(options.output,
                            [&toStream](std::ostream &csv) { return RunSweep(toStream, csv); });
    }
    if (options.coast.Loaded())
        return RunCoastSweep(options.coast, options.height, options.output, options.threads, out);
    const std::vector<SweepRow> rows = EvaluateSweep(options.height);
    if (options.output.isEmpty()) {
        WriteSweepCsv(rows, out);
        return TableWritten(out);
    }
    const OffscreenGui gui;
    std::string error;
    if (!WritePicture(DrawSweepPicture(rows, options.height), options.output, error))
        return CliFailure(ExitBadUsage, error);
    return {};
}

const CliCommandLine<SweepOptions> SweepCommandLine{
    .name = "sweep",
    .description = "Works out the shore height of every beach segment at every swell direction "
                   "the window's slider offers, " +
                   std::to_string(LowestSweepDirection) + " to " +
                   std::to_string(HighestSweepDirection) +
                   " degrees. Prints them as CSV, one row per direction with its largest height "
                   "first, or draws them as a heat map in the window's colours. With --coast, "
                   "the segments of a coastline file at every whole direction from 0 to 359.",
    .options = SweepOptionList,
    .work = RunSweep,
};

} // namespace

int RunSweepCommand(const QStringList &arguments, std::ostream &out, std::ostream &err)
{
    return RunCommandLine(SweepCommandLine, arguments, out, err);
}
