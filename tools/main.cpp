#include "CliCommand.h"
#include "CliDispatcher.h"
#include "CoastCommands.h"
#include "ExposureCommand.h"
#include "FetchCommand.h"
#include "RenderCommand.h"
#include "SweepCommand.h"
#include "TableCommand.h"

#include <QStringList>

#include <cstring>
#include <iostream>

namespace {

const CliCommand Commands[] = {
    {"table", "print the shore height of every beach segment as CSV", RunTableCommand},
    {"render", "the window as a user sees it after working its controls, as a PNG",
     RunRenderCommand},
    {"sweep", "the shore heights at every slider direction, as CSV or a PNG heat map",
     RunSweepCommand},
    {"swell-window", "each beach segment of a coast file: the directions a swell reaches it from",
     RunSwellWindowCommand},
    {"export",
     "a coast file's segments with their shore heights, as GeoJSON, GeoPackage, KML or "
     "Shapefile",
     RunExportCommand},
    {"fetch", "how far open water runs from each segment of a coast file toward each direction",
     RunFetchCommand},
    {"exposure", "how often each segment of a coast file gets a wave, over a wave climate",
     RunExposureCommand},
};

} // namespace

// No application object up front: the commands that draw make one of their own (OffscreenGui, or
// the window's own for render), and Qt allows one application object per process.
int main(int argc, char *argv[])
{
    if (argc == 2 && std::strcmp(argv[1], "--version") == 0) {
        std::cout << "swellchart-cli " SWELL_VERSION "\n";
        return 0;
    }
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    return RunCli(Commands, arguments, std::cout, std::cerr);
}
