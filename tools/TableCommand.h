#pragma once
#include <QStringList>

#include <ostream>
#include <string>

// What the table is worked out for.
struct TableOptions
{
    double direction = 185; // swell direction, compass degrees
    double height = 0;      // wave height at sea
};

// The arguments of `swellchart-cli table`, read into options, a request for help, or an error.
struct TableArguments
{
    enum class Outcome
    {
        Run,
        Help,
        Error
    };
    Outcome outcome = Outcome::Run;
    TableOptions options;
    std::string error; // one line naming the argument at fault
};

TableArguments ParseTableArguments(const QStringList &arguments);

// Evaluates the model for the options and writes one CSV row per beach segment.
void WriteShoreTable(const TableOptions &options, std::ostream &out);

// `swellchart-cli table [--direction DEG] [--height H]`.
int RunTableCommand(const QStringList &arguments, std::ostream &out, std::ostream &err);
