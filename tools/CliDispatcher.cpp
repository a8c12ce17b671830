#include "CliDispatcher.h"

#include <algorithm>
#include <string>

namespace {

void WriteUsage(std::span<const CliCommand> commands, std::ostream &out)
{
    out << "Usage: swellchart-cli <command> [options]\n"
           "\n"
           "Commands:\n";
    std::size_t width = 0;
    for (const CliCommand &command : commands)
        width = std::max(width, command.name.size());
    for (const CliCommand &command : commands)
        out << "  " << command.name << std::string(width - command.name.size() + 2, ' ')
            << command.summary << '\n';
    out << "\n"
           "Run 'swellchart-cli <command> --help' for the options of a command.\n";
}

} // namespace

int RunCli(std::span<const CliCommand> commands, const QStringList &arguments, std::ostream &out,
           std::ostream &err)
{
    if (arguments.isEmpty()) {
        err << "swellchart-cli: missing subcommand (try 'swellchart-cli --help')\n";
        return ExitBadUsage;
    }

    const QString &first = arguments.first();
    if (first == QLatin1String("--help") || first == QLatin1String("-h")) {
        WriteUsage(commands, out);
        return ExitOk;
    }

    const std::string name = OneLine(first.toStdString());
    const auto command = std::ranges::find(commands, name, &CliCommand::name);
    if (command == commands.end()) {
        if (first.startsWith(u'-'))
            err << "swellchart-cli: expected a subcommand before option '" << name << "'\n";
        else
            err << "swellchart-cli: unknown subcommand '" << name << "'\n";
        return ExitBadUsage;
    }
    return command->run(arguments.mid(1), out, err);
}
