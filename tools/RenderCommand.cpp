#include "RenderCommand.h"

#include "NumberOption.h"
#include "PictureOutput.h"
#include "WindowPicture.h"

namespace {

// The densities a picture is made at.
constexpr NumberRange Scales{1, 2};

CliOptions RenderOptionList(RenderOptions &options)
{
    return {
        PictureOutputOption("the picture to write: .png, .jpg or .jpeg, or - for standard output",
                            options.output, "give the picture file to write"),
        WholeNumberOption("direction", "DEG", "swell direction, {range}",
                          {WindDirectionSlider.Min, WindDirectionSlider.Max}, options.direction),
        WholeNumberOption("height", "H", "wave height at sea, {range}",
                          {WaveHeightSlider.Min, WaveHeightSlider.Max}, options.height),
        FlagOption("plot", "click \"plot beach bearings\" before moving the sliders", options.plot),
        WholeNumberOption("scale", "N", "1, or 2 for a high-density picture twice the size", Scales,
                          options.scale),
        {QStringLiteral("coast"),
         QStringLiteral("FILE"),
         "not yet: render draws the built-in coast (sweep, table, swell-window and export take "
         "--coast)",
         [](const QString &) -> std::string {
             return "--coast: render does not draw a coast file yet; sweep --coast --output "
                    "FILE.png or export --coast draw one";
         },
         {}},
    };
}

CliResult RunRender(const RenderOptions &options, std::ostream &)
{
    const WindowPictureResult result = SaveWindowPicture(options);
    switch (result.outcome) {
    case WindowPictureResult::Outcome::Saved:
        return {};
    case WindowPictureResult::Outcome::NotWritten:
        return CliFailure(ExitBadUsage, result.error);
    case WindowPictureResult::Outcome::Failed:
        break;
    }
    return CliFailure(ExitFailed, result.error);
}

const CliCommandLine<RenderOptions> RenderCommandLine{
    .name = "render",
    .description = "Opens the window without a display, works its controls as a user would and "
                   "saves what its client area then shows as a picture: first \"plot beach "
                   "bearings\" (with --plot), then the height slider, then the direction slider.",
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
