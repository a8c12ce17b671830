#pragma once
#include "CliCommand.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

// How every command of swellchart-cli reads its command line.
//
// A command describes its options as a list of CliOption over a struct of its own options, whose
// member initialisers are the defaults. The rest is done here alike for every command: the parse
// ("--name value", "--name=value", "-name value", by ArgumentReader, which the window shares),
// --help or -h answered with a help built from the options' own descriptions, one line naming
// what is wrong for an unknown option, a stray word, a value option given twice, a bad value or a
// missing required option, a failure of the command's work caught, and the outcome turned into
// the exit status.
//
// Exit statuses: ExitOk; ExitBadUsage (2) for a command line that cannot be run as it stands,
// an output that cannot be written included; ExitFailed (1) when the work itself fails.
//
// Adding an option takes one line in the command's list, such as
//     NumberOption("fetch", "KM", "distance over open water, {range}", {0, 500}, options.fetch),
// and the member it fills in the options struct. The swell's --direction and --height have makers
// of their own (SwellOptions.h), given the command's range and help. An option of a kind that has
// no maker (a list of numbers, one of a few words) is a CliOption written out with a read function
// of its own. Options that several commands share are one function that lists them over a struct
// of their own, e.g. CliOptions CoastOptionList(CoastChoice &, CoastFileNeed), and each command's
// list takes them all with one line: Append(list, CoastOptionList(options.coast)).
//
// Adding a command (see TableCommand.cpp for a small one):
//   1. a struct of its options, with their defaults;
//   2. a function listing its options over that struct, CliOptions XOptionList(XOptions &);
//   3. its work, CliResult RunX(const XOptions &, std::ostream &out), which writes its result to
//      out and returns {} when done, or CliFailure(status, one line) when not;
//   4. a CliCommandLine<XOptions> with its name, the help's description and those two functions;
//   5. int RunXCommand(arguments, out, err), which returns RunCommandLine(XCommandLine, arguments,
//      out, err), and its row in main.cpp's table of commands.

// One option: its name, its line in the help, and how its value reaches the command's options.
struct CliOption
{
    QString name;      // without dashes
    QString valueName; // what stands for the value in the help; empty for a flag, which takes none
    std::string help;  // its line in the help
    // Stores the value (for a flag: empty, when it is given) in the command's options. Returns one
    // line naming the option when the value cannot be used, and nothing otherwise.
    std::function<std::string(const QString &value)> read;
    std::string missing; // not empty for a required option: what to give, said when it is absent
};

using CliOptions = std::vector<CliOption>;

// Adds more options to the end of a command's list.
void Append(CliOptions &options, CliOptions more);

// An option that takes no value: given once or more, target becomes true.
CliOption FlagOption(QString name, std::string help, bool &target);

// An option that names a file; an empty name is refused. Required where missing says what to give.
CliOption FileOption(const char *name, const char *valueName, std::string help, QString &target,
                     std::string missing = {});

// How a command line turned out.
enum class CliOutcome
{
    Run,
    Help,
    Error
};

// A command line read into a command's options, a request for help, or an error.
template <class Options> struct CliArguments
{
    using Outcome = CliOutcome;
    Outcome outcome = Outcome::Run;
    Options options;
    std::string error; // one line naming the argument at fault
};

// What a command's work came to: ExitOk, or another status with one line on what went wrong.
struct CliResult
{
    int status = ExitOk;
    std::string error;
};

CliResult CliFailure(int status, std::string error);

// After a command has written its table to out: ExitOk, or ExitFailed when out could not take it.
CliResult TableWritten(std::ostream &out);

// A command: its name, the help's description (one paragraph, which the help breaks into lines),
// its options over its options struct, and its work.
template <class Options> struct CliCommandLine
{
    std::string_view name;
    std::string description;
    CliOptions (*options)(Options &);
    CliResult (*work)(const Options &options, std::ostream &out);
};

// Reads arguments (those after the command's name) against options with the reader the window
// shares (ArgumentReader), each option's reader storing its value. On CliOutcome::Error, error
// holds the one line.
CliOutcome ReadCommandLine(const CliOptions &options, const QStringList &arguments,
                           std::string &error);

// The command's help: usage, description, and one line an option, help last.
std::string CommandHelp(std::string_view command, std::string_view description,
                        const CliOptions &options);

// Runs work, turning an exception it throws into ExitFailed with its text.
CliResult RunWork(const std::function<CliResult()> &work);

// Writes "swellchart-cli COMMAND: " and result's error on one line to err unless it is ExitOk, and
// returns its status.
int FinishCommand(std::string_view command, const CliResult &result, std::ostream &err);

template <class Options>
CliArguments<Options> ParseCommandLine(const CliCommandLine<Options> &command,
                                       const QStringList &arguments)
{
    CliArguments<Options> parsed;
    parsed.outcome = ReadCommandLine(command.options(parsed.options), arguments, parsed.error);
    return parsed;
}

// The whole of a command: reads arguments, then writes the help to out, or runs the work, or says
// what is wrong on err; returns the exit status.
template <class Options>
int RunCommandLine(const CliCommandLine<Options> &command, const QStringList &arguments,
                   std::ostream &out, std::ostream &err)
{
    const CliArguments<Options> parsed = ParseCommandLine(command, arguments);
    switch (parsed.outcome) {
    case CliOutcome::Help: {
        Options defaults;
        out << CommandHelp(command.name, command.description, command.options(defaults));
        return ExitOk;
    }
    case CliOutcome::Error:
        return FinishCommand(command.name, CliFailure(ExitBadUsage, parsed.error), err);
    case CliOutcome::Run:
        break;
    }
    return FinishCommand(command.name, RunWork([&] { return command.work(parsed.options, out); }),
                         err);
}
