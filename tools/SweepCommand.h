#pragma once
#include <QString>
#include <QStringList>

#include <ostream>
#include <string>

// What the sweep is worked out for and where it goes.
struct SweepOptions
{
    double height = 0; // wave height at sea, as the window starts
    QString output;    // a PNG heat map there; empty: CSV on standard output
};

// The arguments of `swellchart-cli sweep`, read into options, a request for help, or an error.
struct SweepArguments
{
    enum class Outcome
    {
        Run,
        Help,
        Error
    };
    Outcome outcome = Outcome::Run;
    SweepOptions options;
    std::string error; // one line naming the argument at fault
};

SweepArguments ParseSweepArguments(const QStringList &arguments);

// `swellchart-cli sweep [--height H] [--output FILE.png]`: the model at every direction of the
// window's slider. Drawing the PNG needs a QGuiApplication.
int RunSweepCommand(const QStringList &arguments, std::ostream &out, std::ostream &err);
