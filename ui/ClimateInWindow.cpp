#include "ClimateInWindow.h"

#include "ClimateFile.h"
#include "CoastRun.h"
#include "ThreadPolicy.h"

#include <algorithm>
#include <atomic>
#include <cctype>
#include <numeric>

std::unique_ptr<WindowClimate> PrepareWindowClimate(std::shared_ptr<const CoastRun> coast,
                                                    const std::string &path, double above,
                                                    std::string &error,
                                                    const ClimateProgress &progress)
{
    std::atomic<bool> stopped = false;
    const auto goOn = [&](const char *what, double fraction) {
        if (progress && !progress(what, fraction))
            stopped = true;
        return !stopped;
    };
    auto result = std::make_unique<WindowClimate>();
    result->path = path;
    result->above = above;
    if (!coast) {
        error = path + ": a wave climate needs a coast read from a file";
        return nullptr;
    }
    if (!goOn("Reading", -1))
        return nullptr;
    if (!ReadClimateFile(path, result->climate, error))
        return nullptr;
    if (result->climate.records.empty()) {
        error = path + ": no record with a wave height and a direction";
        return nullptr;
    }
    result->byTime = RecordsByTime(result->climate);
    result->rose = RoseOf(result->climate);

    // Tables of its own beside the window's, which goes on evaluating the coast while this run
    // works through every record; every core, as the answers are the same on any number of
    // threads. The run holds the shelter, the rest of the window's coast is let go.
    CoastRun run = RunBeside(*coast, ThreadsForWaitedWork());
    coast.reset();
    const ProgressReport report = [&goOn](const char *, std::size_t done, std::size_t total) {
        goOn("Working out exposure to", total > 0 ? double(done) / double(total) : -1);
    };
    result->exposure = ExposureOf(run, result->climate, above, report, &stopped);
    if (stopped) {
        error = path + ": opening stopped";
        return nullptr;
    }
    return result;
}

std::vector<std::size_t> RecordsByTime(const WaveClimate &climate)
{
    const std::vector<ClimateRecord> &records = climate.records;
    if (climate.source != ClimateSource::BuoyRecord)
        return {};
    std::vector<std::size_t> order(records.size());
    std::iota(order.begin(), order.end(), std::size_t(0));
    std::stable_sort(order.begin(), order.end(), [&records](std::size_t a, std::size_t b) {
        return records[a].time.value_or(ClimateTime{}) < records[b].time.value_or(ClimateTime{});
    });
    return order;
}

const std::vector<FileType> &ClimateFileTypes()
{
    static const std::vector<FileType> types = {
        {"Buoy records (NDBC text)", {"*.txt"}},
        {"Climate tables", {"*.csv"}},
    };
    return types;
}

bool LooksLikeClimateFile(const std::string &path)
{
    const std::size_t dot = path.rfind('.');
    if (dot == std::string::npos || path.find('/', dot) != std::string::npos)
        return false;
    std::string extension = path.substr(dot + 1);
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    return extension == "txt" || extension == "csv";
}
