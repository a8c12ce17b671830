#include "RenderCommand.h"

#include "ClimateTimes.h"
#include "NumberOption.h"
#include "PictureOutput.h"
#include "SwellOptions.h"
#include "WindowPicture.h"

namespace {

// The densities a picture is made at.
constexpr NumberRange Scales{1, 2};

// Segment numbers as the table prints them.
constexpr NumberRange Segments{0, 2147483647};

// Compass directions, 360 being north again as 0 is; the built-in coast's slider is checked once
// the options are read. A coast file's slider runs round the whole compass.
constexpr NumberRange Compass{0, 360};

CliOption SliderDirectionOption(RenderOptions &options)
{
    CliOption option = DirectionOption(
        Compass,
        "swell direction: on the built-in coast a whole number from " +
            std::to_string(WindDirectionSlider.Min) + " to " +
            std::to_string(WindDirectionSlider.Max) +
            "; with --coast any whole compass direction, 360 being 0 (default there: the way the "
            "coast faces)",
        options.direction);
    option.read = [read = std::move(option.read), &options](const QString &value) {
        options.directionGiven = true;
        return read(value);
    };
    return option;
}

CliOption SliderHeightOption(RenderOptions &options)
{
    CliOption option = HeightOption({WaveHeightSlider.Min, WaveHeightSlider.Max},
                                    std::string(HeightHelp) + "; with --coast " +
                                        std::to_string(OpeningSeaHeight) +
                                        " unless given, as the window opens a coast file",
                                    options.height);
    option.read = [read = std::move(option.read), &options](const QString &value) {
        options.heightGiven = true;
        return read(value);
    };
    return option;
}

CliOption AtOption(RenderOptions &options)
{
    const auto read = [&options](const QString &value) -> std::string {
        options.at = ReadClimateTime(value.toStdString());
        if (!options.at)
            return "--at: '" + value.toStdString() + "' is not a time as YYYY-MM-DD hh:mm";
        return {};
    };
    return {"at",
            "TIME",
            "with --climate, a buoy record: show the swell of its record at that time, "
            "'YYYY-MM-DD hh:mm' UTC (the last record at or before it), as the time slider does",
            read,
            {}};
}

CliOptions RenderOptionList(RenderOptions &options)
{
    CliOptions list{
        PictureOutputOption("the picture to write: .png, .jpg or .jpeg, or - for standard output",
                            options.output, "give the picture file to write"),
        SliderDirectionOption(options),
        SliderHeightOption(options),
        FlagOption("plot", "click \"plot beach bearings\" before moving the sliders", options.plot),
        WholeNumberOption("scale", "N", "1, or 2 for a high-density picture twice the size", Scales,
                          options.scale),
    };
    Append(list, CoastOptionList(options.coast));
    Append(list, ChartViewOptionList(options.view));
    list.push_back(WholeNumberOption("pin", "SEGMENT",
                                     "with --coast: pin the beach segment of that number (the "
                                     "table's segment column) and draw its swell window in the "
                                     "chart's corner",
                                     Segments, options.pin));
    Append(list, {
                     FileOption("climate", "FILE",
                                "with --coast: open a wave climate over the coast (an NDBC buoy "
                                "record or a CSV table direction,height,frequency[,period]), as "
                                "Ctrl+Shift+O does",
                                options.climate),
                     NumberOption("above", "H",
                                  "with --climate: the shore height a beach works at, in the "
                                  "climate's unit, {range}",
                                  {0, 1000}, options.above),
                     FlagOption("exposure",
                                "with --climate: show the exposure view, each beach coloured by "
                                "the share of the time it works",
                                options.exposure),
                     AtOption(options),
                 });
    return list;
}

CliResult RunRender(const RenderOptions &options, std::ostream &)
{
    if (const std::string misuse = options.coast.Misuse(); !misuse.empty())
        return CliFailure(ExitBadUsage, misuse);
    if (!options.coast.Loaded() && !options.view.boxOption.empty())
        return CliFailure(ExitBadUsage, "--" + options.view.boxOption +
                                            ": only with --coast FILE, whose place it shows");
    if (!options.coast.Loaded() && options.pin >= 0)
        return CliFailure(ExitBadUsage, "--pin: only with --coast FILE, whose beach it pins");
    if (!options.coast.Loaded() && !options.climate.isEmpty())
        return CliFailure(ExitBadUsage,
                          "--climate: only with --coast FILE, whose beaches it rates");
    if (options.climate.isEmpty() && options.exposure)
        return CliFailure(ExitBadUsage, "--exposure: only with --climate FILE");
    if (options.climate.isEmpty() && options.at)
        return CliFailure(ExitBadUsage, "--at: only with --climate FILE, whose record it shows");
    if (options.exposure && options.at)
        return CliFailure(ExitBadUsage,
                          "--at: not with --exposure; the exposure view shows no time");
    const NumberRange slider{WindDirectionSlider.Min, WindDirectionSlider.Max};
    if (!options.coast.Loaded() &&
        (options.direction < slider.lowest || options.direction > slider.highest))
        return CliFailure(ExitBadUsage, "--direction: '" + std::to_string(options.direction) +
                                            "' is not in the range " + RangeText(slider));

    const WindowPictureResult result = SaveWindowPicture(options);
    switch (result.outcome) {
    case WindowPictureResult::Outcome::Saved:
        return {};
    case WindowPictureResult::Outcome::NotWritten:
    case WindowPictureResult::Outcome::BadCoast:
        return CliFailure(ExitBadUsage, result.error);
    case WindowPictureResult::Outcome::Failed:
        break;
    }
    return CliFailure(ExitFailed, result.error);
}

const CliCommandLine<RenderOptions> RenderCommandLine{
    .name = "render",
    .description =
        "Opens the window without a display, at the size --size gives its client "
        "area, works its controls as a user would and saves what its client area then "
        "shows as a picture: first the coast file (with --coast), shown through the "
        "view that shows the box of --view, then \"plot beach bearings\" (with --plot), "
        "then the height slider, then the direction slider; then the climate of "
        "--climate is opened, in the swell view unless --exposure asks for the "
        "exposure view, and its record at --at is shown; last, the beach of --pin is pinned.",
    .options = RenderOptionList,
    .work = RunRender,
};

} // namespace

RenderArguments ParseRenderArguments(const QStringList &arguments)
{
    return ParseCommandLine(RenderCommandLine, arguments);
}

int RunRenderCommand(const QStringList &arguments, std::ostream &out, std::ostream &err)
{
    return RunCommandLine(RenderCommandLine, arguments, out, err);
}
