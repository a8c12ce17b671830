#include "AtomicOutput.h"

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <unistd.h>

namespace {

// Paths a signal handler may unlink: fixed storage, published through an atomic count.
constexpr int maxPaths = 24;
constexpr std::size_t maxPathLength = 4096;
char pendingPaths[maxPaths][maxPathLength];
std::atomic<int> pendingCount{0};

void Remember(const std::string &path)
{
    const int slot = pendingCount.load();
    if (slot >= maxPaths || path.size() >= maxPathLength)
        return;
    std::memcpy(pendingPaths[slot], path.c_str(), path.size() + 1);
    pendingCount.store(slot + 1);
}

void ForgetAll()
{
    pendingCount.store(0);
}

// SQLite's companions of a GeoPackage being written.
const char *const companions[] = {"-journal", "-wal", "-shm"};

} // namespace

AtomicOutput::AtomicOutput(const std::string &finalPath, std::vector<std::string> otherExtensions)
    : path(finalPath), extensions(std::move(otherExtensions))
{
    const std::filesystem::path p(finalPath);
    const std::string extension = p.extension().string();
    stemAndDot = finalPath.substr(0, finalPath.size() - extension.size());
    temporaryStem =
        (p.parent_path() / ("." + p.stem().string() + ".swellchart-" + std::to_string(getpid())))
            .string();
    temporary = temporaryStem + extension;
    extensions.insert(extensions.begin(), extension);
    ForgetAll();
    for (const std::string &ext : extensions)
        Remember(temporaryStem + ext);
    for (const char *companion : companions)
        Remember(temporary + companion);
}

AtomicOutput::~AtomicOutput()
{
    if (!committed)
        removeTemporaries();
    ForgetAll();
}

void AtomicOutput::removeTemporaries()
{
    for (const std::string &ext : extensions)
        std::remove((temporaryStem + ext).c_str());
    for (const char *companion : companions)
        std::remove((temporary + companion).c_str());
}

bool AtomicOutput::commit(std::string &error)
{
    std::error_code ec;
    std::vector<std::string> renamed;
    for (const std::string &ext : extensions) {
        const std::string from = temporaryStem + ext, to = stemAndDot + ext;
        if (!std::filesystem::exists(from, ec)) {
            // A companion this write did not make must not stay beside the new files.
            if (ext != extensions.front())
                std::remove(to.c_str());
            continue;
        }
        Remember(to);
        if (std::rename(from.c_str(), to.c_str()) != 0) {
            error = to + ": cannot write (" + std::strerror(errno) + ")";
            for (const std::string &done : renamed)
                std::remove(done.c_str());
            removeTemporaries();
            committed = true;
            return false;
        }
        renamed.push_back(to);
    }
    committed = true;
    ForgetAll();
    return true;
}

void AbandonPartialWrites() noexcept
{
    const int count = pendingCount.load();
    for (int i = 0; i < count && i < maxPaths; ++i)
        unlink(pendingPaths[i]);
}
