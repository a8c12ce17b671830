#pragma once
#include "CliCommand.h"

#include <QStringList>

#include <ostream>
#include <span>

// Runs the subcommand named by the first argument with the arguments after it. The arguments
// exclude the program name. A missing or unknown subcommand is a usage error (exit status 2).
int RunCli(std::span<const CliCommand> commands, const QStringList &arguments, std::ostream &out,
           std::ostream &err);
