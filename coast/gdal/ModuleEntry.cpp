#include "AtomicOutput.h"
#include "CoastModuleApi.h"
#include "CoastReader.h"
#include "CoastWriter.h"

namespace {

void AbandonWrite() noexcept
{
    AbandonPartialWrites();
}

const CoastModuleApi api{CoastModuleVersion, ReadCoast, WriteCoast, AbandonWrite};

} // namespace

extern "C" __attribute__((visibility("default"))) const CoastModuleApi *swell_coast_module()
{
    return &api;
}
