#include "CommandLine.h"

#include "ArgumentReader.h"

#include <algorithm>
#include <exception>
#include <iterator>
#include <vector>

namespace {

// The help's usage and description are broken into lines of this many columns at the most, where
// the words allow.
constexpr std::size_t HelpWidth = 92;
// The options' descriptions start this far in at the least.
constexpr std::size_t OptionColumn = 15;

std::string Dashed(const QString &name)
{
    return "--" + name.toStdString();
}

std::string OptionWithValue(const CliOption &option)
{
    std::string text = Dashed(option.name);
    if (!option.valueName.isEmpty())
        text += " " + option.valueName.toStdString();
    return text;
}

std::string Usage(std::string_view command, const CliOptions &options)
{
    std::string usage = "Usage: swellchart-cli " + std::string(command);
    const std::size_t indent = usage.size() + 1;
    std::string text;
    for (const CliOption &option : options) {
        const std::string item =
            option.missing.empty() ? "[" + OptionWithValue(option) + "]" : OptionWithValue(option);
        if (usage.size() + 1 + item.size() > HelpWidth) {
            text += usage + '\n';
            usage = std::string(indent - 1, ' ');
        }
        usage += ' ' + item;
    }
    return text + usage + '\n';
}

// The paragraph's words, in lines of HelpWidth columns at the most.
std::string Wrapped(std::string_view paragraph)
{
    std::string text;
    std::size_t lineStart = 0;
    std::size_t at = 0;
    while (at < paragraph.size()) {
        const std::size_t space = std::min(paragraph.find(' ', at), paragraph.size());
        const std::string_view word = paragraph.substr(at, space - at);
        if (text.size() > lineStart && text.size() - lineStart + 1 + word.size() > HelpWidth) {
            text += '\n';
            lineStart = text.size();
        } else if (text.size() > lineStart) {
            text += ' ';
        }
        text += word;
        at = space + 1;
    }
    return text;
}

// "a, b, c".
std::string JoinedNames(const std::vector<std::string> &names)
{
    std::string text;
    for (const std::string &name : names)
        text += (text.empty() ? "" : ", ") + name;
    return text;
}

// A command line read to its end, by the table's rows.
struct FoundArguments
{
    std::vector<std::vector<std::string>> values; // each row's, as given; one empty for a flag
    std::vector<std::string> unknown;             // names of options none of the rows
    std::vector<std::string> plain;
    std::string misplaced; // the last value missing or given to a flag

    bool Given(std::size_t row) const { return !values[row].empty(); }

    // One line for a command line that does not read, in the words it has always had: a value out
    // of place before unknown options, which are named all together.
    std::string Fault() const
    {
        if (!misplaced.empty())
            return misplaced;
        if (unknown.size() == 1)
            return "Unknown option '" + unknown.front() + "'.";
        if (unknown.size() > 1)
            return "Unknown options: " + JoinedNames(unknown) + ".";
        return {};
    }
};

FoundArguments FindArguments(const std::vector<ArgumentOption> &table, const QStringList &arguments)
{
    std::vector<std::string> words;
    for (const QString &argument : arguments)
        words.push_back(argument.toStdString());
    FoundArguments found;
    found.values.resize(table.size());
    for (ArgumentItem &item : ReadArguments(table, words)) {
        switch (item.kind) {
        case ArgumentItem::Kind::Option:
            found.values[item.option].push_back(std::move(item.value));
            break;
        case ArgumentItem::Kind::Plain:
            found.plain.push_back(std::move(item.value));
            break;
        case ArgumentItem::Kind::Unknown:
            found.unknown.push_back(std::move(item.name));
            break;
        case ArgumentItem::Kind::MissingValue:
            found.misplaced = "Missing value after '" + item.argument + "'.";
            break;
        case ArgumentItem::Kind::ValueForFlag:
            found.misplaced = "Unexpected value after '" + item.spelled + "'.";
            break;
        }
    }
    return found;
}

} // namespace

void Append(CliOptions &options, CliOptions more)
{
    std::ranges::move(more, std::back_inserter(options));
}

CliOption FileOption(const char *name, const char *valueName, std::string help, QString &target,
                     std::string missing)
{
    const std::string dashed = std::string("--") + name;
    return {QString::fromLatin1(name), QString::fromLatin1(valueName), std::move(help),
            [&target, dashed](const QString &value) -> std::string {
                if (value.isEmpty())
                    return dashed + ": needs a file name";
                target = value;
                return {};
            },
            std::move(missing)};
}

CliOption FlagOption(QString name, std::string help, bool &target)
{
    return {.name = std::move(name),
            .valueName = {},
            .help = std::move(help),
            .read =
                [&target](const QString &) {
                    target = true;
                    return std::string();
                },
            .missing = {}};
}

CliResult CliFailure(int status, std::string error)
{
    return {.status = status, .error = std::move(error)};
}

CliResult TableWritten(std::ostream &out)
{
    out.flush();
    if (!out)
        return CliFailure(ExitFailed, "could not write the table");
    return {};
}

CliOutcome ReadCommandLine(const CliOptions &options, const QStringList &arguments,
                           std::string &error)
{
    // The command's options, then help, each with one dash or two.
    std::vector<ArgumentOption> table;
    for (const CliOption &option : options)
        table.push_back(
            {.name = option.name.toStdString(), .takesValue = !option.valueName.isEmpty()});
    const std::size_t help = table.size();
    table.push_back({.name = "help"});
    table.push_back({.name = "h"});

    const FoundArguments found = FindArguments(table, arguments);
    if (error = found.Fault(); !error.empty())
        return CliOutcome::Error;
    if (found.Given(help) || found.Given(help + 1))
        return CliOutcome::Help;
    if (!found.plain.empty()) {
        error = "unexpected argument '" + found.plain.front() + "'";
        return CliOutcome::Error;
    }

    for (std::size_t i = 0; i < options.size(); ++i) {
        const CliOption &option = options[i];
        if (!found.Given(i))
            continue;
        const bool flag = option.valueName.isEmpty();
        // A flag given twice asks for the same thing as once; a value given twice is ambiguous.
        const std::vector<std::string> &values = found.values[i];
        if (!flag && values.size() > 1) {
            error = Dashed(option.name) + ": given more than once";
            return CliOutcome::Error;
        }
        error = option.read(flag ? QString() : QString::fromStdString(values.front()));
        if (!error.empty())
            return CliOutcome::Error;
    }
    for (std::size_t i = 0; i < options.size(); ++i)
        if (!options[i].missing.empty() && !found.Given(i)) {
            error = Dashed(options[i].name) + ": missing; " + options[i].missing;
            return CliOutcome::Error;
        }
    return CliOutcome::Run;
}

std::string CommandHelp(std::string_view command, std::string_view description,
                        const CliOptions &options)
{
    const std::string helpOption = "-h, --help";
    std::size_t column = std::max(OptionColumn, helpOption.size());
    for (const CliOption &option : options)
        column = std::max(column, OptionWithValue(option).size());

    std::string text = Usage(command, options) + '\n' + Wrapped(description) + "\n\nOptions:\n";
    const auto line = [&text, column](const std::string &left, const std::string &help) {
        text += "  " + left + std::string(column - left.size() + 2, ' ') + help + '\n';
    };
    for (const CliOption &option : options)
        line(OptionWithValue(option), option.help);
    line(helpOption, "show this help");
    return text;
}

CliResult RunWork(const std::function<CliResult()> &work)
{
    try {
        return work();
    } catch (const std::exception &error) {
        return CliFailure(ExitFailed, error.what());
    }
}

int FinishCommand(std::string_view command, const CliResult &result, std::ostream &err)
{
    if (result.status != ExitOk)
        err << "swellchart-cli " << command << ": " << OneLine(result.error) << '\n';
    return result.status;
}
