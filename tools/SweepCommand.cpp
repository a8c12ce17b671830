#include "SweepCommand.h"

#include "CoastCommands.h"
#include "NumberOption.h"
#include "OffscreenGui.h"
#include "PictureOutput.h"
#include "SweepGrid.h"
#include "SweepPicture.h"

namespace {

CliOptions SweepOptionList(SweepOptions &options)
{
    CliOptions list{
        NumberOption("height", "H", "wave height at sea, {range}",
                     {WaveHeightSlider.Min, WaveHeightSlider.Max}, options.height),
        PictureOutputOption(
            "write a heat map to FILE (.png, .jpg or .jpeg; - for standard output), not CSV",
            options.output),
    };
    Append(list, CoastOptionList(options.coast));
    return list;
}

CliResult RunSweep(const SweepOptions &options, std::ostream &out)
{
    if (const std::string misuse = options.coast.Misuse(); !misuse.empty())
        return CliFailure(ExitBadUsage, misuse);
    if (options.coast.Loaded())
        return RunCoastSweep(options.coast, options.height, options.output, out);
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
