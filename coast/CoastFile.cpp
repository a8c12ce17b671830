#include "CoastFile.h"
#include "BeachBearings.h"
#include "CoastModule.h"
#include "CoastTile.h"

bool ReadCoastFile(const CoastReadOptions &options, CoastGeometry &coast, std::string &error)
{
    const CoastModuleApi *module = LoadCoastModule(error);
    if (!module || !module->read(options, coast, error))
        return false;
    // Along the whole line, before a box cuts it.
    SmoothBeachBearings(coast.chains, options.smoothMetres, options.threads);
    if (!options.bbox || KeepTile(coast, options, error))
        return true;
    coast = CoastGeometry{};
    return false;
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
