#include "SweepCommand.h"

#include "CliCommand.h"
#include "NumberOption.h"
#include "OffscreenGui.h"
#include "SweepGrid.h"
#include "SweepPicture.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QSaveFile>

namespace {

// The range of the window's height slider.
constexpr double LowestHeight = 0;
constexpr double HighestHeight = 30;

constexpr const char *Usage =
    "Usage: swellchart-cli sweep [--height H] [--output FILE.png]\n"
    "\n"
    "Works out the shore height of every beach segment at every swell direction the window's\n"
    "slider offers, 180 to 300 degrees. Prints them as CSV, one row per direction with its\n"
    "largest height first, or draws them as a heat map in the window's colours.\n"
    "\n"
    "Options:\n"
    "  --height H       wave height at sea, 0 to 30 (default 0)\n"
    "  --output FILE    write a PNG heat map to FILE instead of printing CSV\n"
    "  -h, --help       show this help\n";

SweepArguments Failure(std::string message)
{
    SweepArguments arguments;
    arguments.outcome = SweepArguments::Outcome::Error;
    arguments.error = std::move(message);
    return arguments;
}

// Writes through a temporary file beside the target, so a failed write leaves no file behind
// and never a half-written one.
bool SavePng(const QImage &image, const QString &path, std::string &error)
{
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly) && image.save(&file, "PNG") && file.commit())
        return true;
    error = "cannot write '" + path.toStdString() + "': " + file.errorString().toStdString();
    return false;
}

} // namespace

SweepArguments ParseSweepArguments(const QStringList &arguments)
{
    QCommandLineParser parser;
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption height(QStringLiteral("height"), QString(), QStringLiteral("H"));
    const QCommandLineOption output(QStringLiteral("output"), QString(), QStringLiteral("FILE"));
    const QCommandLineOption help(QStringList{QStringLiteral("help"), QStringLiteral("h")});
    parser.addOptions({height, output, help});

    // The parser takes the first entry as the program's name.
    if (!parser.parse(QStringList{QStringLiteral("sweep")} + arguments))
        return Failure(parser.errorText().toStdString());
    if (parser.isSet(help)) {
        SweepArguments result;
        result.outcome = SweepArguments::Outcome::Help;
        return result;
    }
    if (!parser.positionalArguments().isEmpty())
        return Failure("unexpected argument '" +
                       parser.positionalArguments().first().toStdString() + "'");

    SweepArguments result;
    std::string error;
    if (!ReadNumberOption(parser, height, LowestHeight, HighestHeight, result.options.height,
                          error))
        return Failure(error);

    const QStringList outputs = parser.values(output);
    if (outputs.size() > 1)
        return Failure("--output: given more than once");
    if (!outputs.isEmpty()) {
        if (outputs.first().isEmpty())
            return Failure("--output: needs a file name");
        result.options.output = outputs.first();
    }
    return result;
}

int RunSweepCommand(const QStringList &arguments, std::ostream &out, std::ostream &err)
{
    const SweepArguments parsed = ParseSweepArguments(arguments);
    switch (parsed.outcome) {
    case SweepArguments::Outcome::Error:
        err << "swellchart-cli sweep: " << OneLine(parsed.error) << '\n';
        return ExitBadUsage;
    case SweepArguments::Outcome::Help:
        out << Usage;
        return ExitOk;
    case SweepArguments::Outcome::Run:
        break;
    }

    const std::vector<SweepRow> rows = EvaluateSweep(parsed.options.height);
    if (!parsed.options.output.isEmpty()) {
        const OffscreenGui gui;
        std::string error;
        if (!SavePng(DrawSweepPicture(rows, parsed.options.height), parsed.options.output, error)) {
            err << "swellchart-cli sweep: " << OneLine(error) << '\n';
            return ExitBadUsage;
        }
        return ExitOk;
    }

    WriteSweepCsv(rows, out);
    out.flush();
    if (!out) {
        err << "swellchart-cli sweep: could not write the table\n";
        return ExitFailed;
    }
    return ExitOk;
}
