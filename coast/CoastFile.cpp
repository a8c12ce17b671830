#include "CoastFile.h"
#include "CoastModule.h"

bool ReadCoastFile(const CoastReadOptions &options, CoastGeometry &coast, std::string &error)
{
    const CoastModuleApi *module = LoadCoastModule(error);
    return module && module->read(options, coast, error);
}

bool WriteCoastFile(const CoastExport &data, std::string &error)
{
    const CoastModuleApi *module = LoadCoastModule(error);
    return module && module->write(data, error);
}

void AbandonCoastWrite() noexcept
{
    if (const CoastModuleApi *module = LoadedCoastModule())
        module->abandonWrite();
}
