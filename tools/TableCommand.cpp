#include "TableCommand.h"

#include "CliCommand.h"
#include "CoastModel.h"
#include "HeightColour.h"
#include "NumberOption.h"
#include "ShoreHeights.h"
#include "ShortestText.h"

#include <QCommandLineOption>
#include <QCommandLineParser>

#include <cstdint>
#include <cstdio>

namespace {

constexpr double LowestDirection = 0;
constexpr double HighestDirection = 360;
constexpr double LowestHeight = 0;
constexpr double HighestHeight = 1000;

constexpr const char *Usage = "Usage: swellchart-cli table [--direction DEG] [--height H]\n"
                              "\n"
                              "Prints the shore height of every beach segment as CSV.\n"
                              "\n"
                              "Options:\n"
                              "  --direction DEG  swell direction in compass degrees, 0 to 360 "
                              "(default 185)\n"
                              "  --height H       wave height at sea, 0 to 1000 (default 0)\n"
                              "  -h, --help       show this help\n";

TableArguments Failure(std::string message)
{
    TableArguments arguments;
    arguments.outcome = TableArguments::Outcome::Error;
    arguments.error = std::move(message);
    return arguments;
}

std::string ColourText(ColourValue colour)
{
    char text[8];
    std::snprintf(text, sizeof text, "#%02x%02x%02x", colour & 0xFFu, colour >> 8 & 0xFFu,
                  colour >> 16 & 0xFFu);
    return text;
}

} // namespace

TableArguments ParseTableArguments(const QStringList &arguments)
{
    QCommandLineParser parser;
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption direction(QStringLiteral("direction"), QString(),
                                       QStringLiteral("DEG"));
    const QCommandLineOption height(QStringLiteral("height"), QString(), QStringLiteral("H"));
    const QCommandLineOption help(QStringList{QStringLiteral("help"), QStringLiteral("h")});
    parser.addOptions({direction, height, help});

    // The parser takes the first entry as the program's name.
    if (!parser.parse(QStringList{QStringLiteral("table")} + arguments))
        return Failure(parser.errorText().toStdString());
    if (parser.isSet(help)) {
        TableArguments result;
        result.outcome = TableArguments::Outcome::Help;
        return result;
    }
    if (!parser.positionalArguments().isEmpty())
        return Failure("unexpected argument '" +
                       parser.positionalArguments().first().toStdString() + "'");

    TableArguments result;
    std::string error;
    if (!ReadNumberOption(parser, direction, LowestDirection, HighestDirection,
                          result.options.direction, error) ||
        !ReadNumberOption(parser, height, LowestHeight, HighestHeight, result.options.height,
                          error))
        return Failure(error);
    return result;
}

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
    const TableArguments parsed = ParseTableArguments(arguments);
    switch (parsed.outcome) {
    case TableArguments::Outcome::Error:
        err << "swellchart-cli table: " << OneLine(parsed.error) << '\n';
        return ExitBadUsage;
    case TableArguments::Outcome::Help:
        out << Usage;
        return ExitOk;
    case TableArguments::Outcome::Run:
        break;
    }

    WriteShoreTable(parsed.options, out);
    out.flush();
    if (!out) {
        err << "swellchart-cli table: could not write the table\n";
        return ExitFailed;
    }
    return ExitOk;
}
