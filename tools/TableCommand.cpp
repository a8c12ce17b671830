#include "TableCommand.h"

#include "CoastCommands.h"
#include "CoastModel.h"
#include "HeightColour.h"
#include "ShoreHeights.h"
#include "ShortestText.h"
#include "SwellOptions.h"

#include <cstdint>
#include <cstdio>

namespace {

// The table takes any compass direction, and heights well beyond the slider's.
CliOptions TableOptionList(TableOptions &options)
{
    CliOptions list{
        DirectionOption(AnyCompassDirection, "swell direction in compass degrees, {range}",
                        options.direction),
        HeightOption(SeaHeights, HeightHelp, options.height),
    };
    Append(list, CoastOptionList(options.coast));
    Append(list, ChartViewOptionList(options.view));
    return list;
}

CliResult RunTable(const TableOptions &options, std::ostream &out)
{
    if (const std::string misuse = options.coast.Misuse(); !misuse.empty())
        return CliFailure(ExitBadUsage, misuse);
    if (!options.coast.Loaded() && !options.view.firstOption.empty())
        return CliFailure(ExitBadUsage, "--" + options.view.firstOption +
                                            ": only with --coast FILE, whose rows tell pixels");
    if (options.coast.Loaded())
        return RunCoastTable(options.coast, options.direction, options.height, options.view, out);
    WriteShoreTable(options, out);
    return TableWritten(out);
}

const CliCommandLine<TableOptions> TableCommandLine{
    .name = "table",
    .description = "Prints the shore height of every beach segment as CSV, with the level the "
                   "colour ramp takes (the height truncated) and the colour. With --coast, the "
                   "segments of a coastline file, with each segment's point, its shelter, "
                   "directions in degrees true (where the swell comes from) and where the window "
                   "of --size draws the point, in its client pixels; there the level is "
                   "the band of the ramp at the ratio of the height to the largest, 0 (black to "
                   "blue) to 7 (white), and the height is in the unit of the height at sea.",
    .options = TableOptionList,
    .work = RunTable,
};

std::string ColourText(ColourValue colour)
{
    char text[8];
    std::snprintf(text, sizeof text, "#%02x%02x%02x", colour & 0xFFu, colour >> 8 & 0xFFu,
                  colour >> 16 & 0xFFu);
    return text;
}

} // namespace

void WriteShoreTable(const TableOptions &options, std::ostream &out)
{
    InitCoastModel();
    SwellDirection = options.direction;
    SeaWaveHeight = options.height;
    EvaluateShoreHeights();

    out << "segment,bearing,offset,height,level,colour\n";
    for (int i = 0; i < SegmentCount; ++i) {
        const auto level = static_cast<std::int32_t>(ShoreHeights[i]);
        out << i << ',' << ShortestText(BeachBearings[i]) << ',' << ShortestText(BearingOffsets[i])
            << ',' << ShortestText(ShoreHeights[i]) << ',' << level << ','
            << ColourText(SegmentColour(MaxShoreHeight, ShoreHeights[i])) << '\n';
    }
}

int RunTableCommand(const QStringList &arguments, std::ostream &out, std::ostream &err)
{
    return RunCommandLine(TableCommandLine, arguments, out, err);
}
