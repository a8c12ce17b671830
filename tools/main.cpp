#include "CliCommand.h"
#include "CliDispatcher.h"
#include "SweepCommand.h"
#include "TableCommand.h"

#include <QStringList>

#include <iostream>

namespace {

const CliCommand Commands[] = {
    {"table", "print the shore height of every beach segment as CSV", RunTableCommand},
    {"sweep", "the shore heights at every slider direction, as CSV or a PNG heat map",
     RunSweepCommand},
};

} // namespace

// No application object up front: the commands that draw make a QGuiApplication of their own
// (OffscreenGui), and Qt allows one application object per process.
int main(int argc, char *argv[])
{
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    return RunCli(Commands, arguments, std::cout, std::cerr);
}
