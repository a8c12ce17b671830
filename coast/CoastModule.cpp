#include "CoastModule.h"

#include <atomic>
#include <cstdlib>
#include <dlfcn.h>
#include <filesystem>
#include <mutex>
#include <system_error>

namespace {

std::atomic<const CoastModuleApi *> loadedModule{nullptr};

std::filesystem::path ProgramPath()
{
    std::error_code ec;
    return std::filesystem::read_symlink("/proc/self/exe", ec);
}

bool IsInside(const std::filesystem::path &path, const std::filesystem::path &folder)
{
    const auto relative = path.lexically_relative(folder);
    return !relative.empty() && *relative.begin() != "..";
}

// Where the module should be: named by SWELLCHART_COAST_MODULE, else beside the build when the
// program runs from the build tree, else in the installed library folder next to bin/.
std::filesystem::path ModulePath()
{
    if (const char *named = std::getenv("SWELLCHART_COAST_MODULE"); named && *named)
        return named;
    const auto program = ProgramPath();
    if (!program.empty() && IsInside(program, SWELL_COAST_BUILD_DIR))
        return SWELL_COAST_BUILD_MODULE;
    return program.parent_path() / SWELL_COAST_INSTALLED_MODULE;
}

std::string LoadError;

void Load()
{
    const auto path = ModulePath().lexically_normal();
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) {
        LoadError =
            "cannot read or write coast files: the GDAL module " + path.string() + " is missing";
        return;
    }
    void *handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        const char *why = dlerror();
        LoadError = "cannot read or write coast files: the GDAL module " + path.string() +
                    " does not load (" + (why ? why : "unknown reason") + ")";
        return;
    }
    const auto entry = reinterpret_cast<CoastModuleEntry>(dlsym(handle, SWELL_COAST_MODULE_ENTRY));
    const CoastModuleApi *api = entry ? entry() : nullptr;
    if (!api || api->version != CoastModuleVersion || !api->read || !api->write ||
        !api->abandonWrite) {
        LoadError = "cannot read or write coast files: " + path.string() +
                    " is not this program's GDAL module";
        dlclose(handle);
        return;
    }
    loadedModule.store(api);
}

} // namespace

const CoastModuleApi *LoadCoastModule(std::string &error)
{
    static std::once_flag once;
    std::call_once(once, Load);
    const CoastModuleApi *api = loadedModule.load();
    if (!api)
        error = LoadError;
    return api;
}

const CoastModuleApi *LoadedCoastModule() noexcept
{
    return loadedModule.load();
}
