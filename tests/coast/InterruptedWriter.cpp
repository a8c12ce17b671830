// Writes a large export to the path given, for the test that interrupts it: SIGINT makes it
// remove what it wrote and exit with 130.
#include "CoastFile.h"

#include <csignal>
#include <cstdio>
#include <string>
#include <unistd.h>

namespace {
void StopWriting(int)
{
    AbandonCoastWrite();
    _exit(130);
}
} // namespace

int main(int argc, char **argv)
{
    if (argc != 3)
        return 2;
    std::signal(SIGINT, StopWriting);
    CoastExport data;
    data.path = argv[1];
    data.layer = "big";
    const long count = std::stol(argv[2]);
    for (long i = 0; i < count; ++i) {
        ExportFeature f;
        f.from = {double(i % 360) - 180, double(i % 170) - 85};
        f.to = {f.from.lon + 0.01, f.from.lat + 0.01};
        f.fields = {{"segment", std::int64_t(i)}, {"height", 1.5}};
        data.features.push_back(f);
    }
    std::string error;
    if (!WriteCoastFile(data, error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 2;
    }
    return 0;
}
