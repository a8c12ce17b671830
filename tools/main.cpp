#include "CliCommand.h"
#include "CliDispatcher.h"
#include "TableCommand.h"

#include <QCoreApplication>

#include <iostream>

namespace {

const CliCommand Commands[] = {
    {"table", "print the shore height of every beach segment as CSV", RunTableCommand},
};

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    QStringList arguments = QCoreApplication::arguments();
    arguments.removeFirst();
    return RunCli(Commands, arguments, std::cout, std::cerr);
}
