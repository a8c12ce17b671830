#include "CommandCoast.h"

#include <csignal>
#include <iostream>
#include <sstream>
#include <unistd.h>

CommandCoast::CommandCoast(const CoastChoice &coast, int threads)
{
    std::string error;
    CoastOptions options = coast.options;
    options.shelter.threads = threads;
    options.read.progress = [this](double fraction) {
        const double share = fraction >= 0 && fraction <= 1 ? fraction : 0;
        progress("loading coast", static_cast<std::size_t>(share * 1000), 1000);
        return true;
    };
    std::ostringstream skipped;
    loaded = OpenCoastRun(options, run, error, skipped, std::ref(progress));
    if (!skipped.str().empty())
        std::cerr << "swellchart-cli: " << skipped.str() << std::flush;
    if (!loaded)
        failure = CliFailure(ExitBadUsage, error);
}

namespace {

void AbandonGisOutput(int)
{
    AbandonCoastWrite();
    _exit(130);
}

} // namespace

CliResult WriteGisOutput(const CoastExport &data)
{
    for (int signal : {SIGINT, SIGTERM, SIGHUP})
        std::signal(signal, AbandonGisOutput);
    std::string error;
    const bool written = WriteCoastFile(data, error);
    for (int signal : {SIGINT, SIGTERM, SIGHUP})
        std::signal(signal, SIG_DFL);
    if (!written)
        return CliFailure(ExitBadUsage, error);
    return {};
}
