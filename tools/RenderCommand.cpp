#include "RenderCommand.h"

#include "CliCommand.h"
#include "NumberOption.h"
#include "WindowPicture.h"

#include <QCommandLineOption>
#include <QCommandLineParser>

#include <exception>

namespace {

// The ranges of the window's sliders, and the densities a picture is made at.
constexpr int LowestDirection = 180;
constexpr int HighestDirection = 300;
constexpr int LowestHeight = 0;
constexpr int HighestHeight = 30;
constexpr int LowestScale = 1;
constexpr int HighestScale = 2;

constexpr const char *Usage =
    "Usage: swellchart-cli render --output FILE.png [--direction DEG] [--height H] [--plot]\n"
    "                             [--scale N]\n"
    "\n"
    "Opens the window without a display, works its controls as a user would and saves what its\n"
    "client area then shows as a PNG: first \"plot beach bearings\" (with --plot), then the\n"
    "height slider, then the direction slider.\n"
    "\n"
    "Options:\n"
    "  --output FILE    the PNG file to write\n"
    "  --direction DEG  swell direction, a whole number from 180 to 300 (default 185)\n"
    "  --height H       wave height at sea, a whole number from 0 to 30 (default 0)\n"
    "  --plot           click \"plot beach bearings\" before moving the sliders\n"
    "  --scale N        1, or 2 for a high-density picture twice the size (default 1)\n"
    "  -h, --help       show this help\n";

RenderArguments Failure(std::string message)
{
    RenderArguments arguments;
    arguments.outcome = RenderArguments::Outcome::Error;
    arguments.error = std::move(message);
    return arguments;
}

} // namespace

RenderArguments ParseRenderArguments(const QStringList &arguments)
{
    QCommandLineParser parser;
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption output(QStringLiteral("output"), QString(), QStringLiteral("FILE"));
    const QCommandLineOption direction(QStringLiteral("direction"), QString(),
                                       QStringLiteral("DEG"));
    const QCommandLineOption height(QStringLiteral("height"), QString(), QStringLiteral("H"));
    const QCommandLineOption plot(QStringLiteral("plot"));
    const QCommandLineOption scale(QStringLiteral("scale"), QString(), QStringLiteral("N"));
    const QCommandLineOption help(QStringList{QStringLiteral("help"), QStringLiteral("h")});
    parser.addOptions({output, direction, height, plot, scale, help});

    // The parser takes the first entry as the program's name.
    if (!parser.parse(QStringList{QStringLiteral("render")} + arguments))
        return Failure(parser.errorText().toStdString());
    if (parser.isSet(help)) {
        RenderArguments result;
        result.outcome = RenderArguments::Outcome::Help;
        return result;
    }
    if (!parser.positionalArguments().isEmpty())
        return Failure("unexpected argument '" +
                       parser.positionalArguments().first().toStdString() + "'");

    RenderArguments result;
    RenderOptions &options = result.options;
    std::string error;
    if (!ReadWholeNumberOption(parser, direction, LowestDirection, HighestDirection,
                               options.direction, error) ||
        !ReadWholeNumberOption(parser, height, LowestHeight, HighestHeight, options.height,
                               error) ||
        !ReadWholeNumberOption(parser, scale, LowestScale, HighestScale, options.scale, error))
        return Failure(error);

    // A flag given twice still asks for one click.
    options.plot = parser.isSet(plot);

    const QStringList outputs = parser.values(output);
    if (outputs.size() > 1)
        return Failure("--output: given more than once");
    if (outputs.isEmpty())
        return Failure("--output: missing; give the PNG file to write");
    if (outputs.first().isEmpty())
        return Failure("--output: needs a file name");
    options.output = outputs.first();
    return result;
}

int RunRenderCommand(const QStringList &arguments, std::ostream &out, std::ostream &err)
{
    const RenderArguments parsed = ParseRenderArguments(arguments);
    switch (parsed.outcome) {
    case RenderArguments::Outcome::Error:
        err << "swellchart-cli render: " << OneLine(parsed.error) << '\n';
        return ExitBadUsage;
    case RenderArguments::Outcome::Help:
        out << Usage;
        return ExitOk;
    case RenderArguments::Outcome::Run:
        break;
    }

    try {
        const WindowPictureResult result = SaveWindowPicture(parsed.options);
        switch (result.outcome) {
        case WindowPictureResult::Outcome::Saved:
            return ExitOk;
        case WindowPictureResult::Outcome::NotWritten:
            err << "swellchart-cli render: " << OneLine(result.error) << '\n';
            return ExitBadUsage;
        case WindowPictureResult::Outcome::Failed:
            err << "swellchart-cli render: " << OneLine(result.error) << '\n';
            return ExitFailed;
        }
    } catch (const std::exception &error) {
        err << "swellchart-cli render: " << OneLine(error.what()) << '\n';
    }
    return ExitFailed;
}
