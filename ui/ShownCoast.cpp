/*
 * Reads a coast file into a form ready to show, then holds the coast the window works on and
 * evaluates its shore heights. PrepareWindowCoast builds the parts, Take adopts the run, and the
 * StartPreparing methods set threads on that run's shelter. Evaluate works from the model's
 * SwellDirection and SeaWaveHeight, for the view alone at first if the rays are still to be cast.
 * The threads refer to the run's shelter without owning it, so StopPreparing has to come before
 * the run goes.
 */
#include "ShownCoast.h"

#include "BackgroundTask.h"
#include "CoastModel.h"
#include "DirectionRange.h"
#include "ShelterPreparation.h"
#include "ShoreHeights.h"
#include "ThreadPolicy.h"

#include <cstdio>
#include <sstream>
#include <string_view>
#include <utility>

namespace {

// The slider's directions from the thumb's outward.
std::vector<double> SliderDirectionsOutward(const SliderSetting &slider)
{
    std::vector<double> directions;
    for (int position = slider.Min; position <= slider.Max; ++position)
        directions.push_back(CompassDegrees(position));
    // The thumb's index is its distance from Min: with Min 180, Max 200 and Position 190 there are
    // 21 directions, started from index 10. Position must not lie below Min, as the difference
    // becomes unsigned.
    return DirectionsOutward(directions, std::size_t(slider.Position - slider.Min));
}

// The shelter for the directions in their order, worked out ahead on threads of their own.
std::unique_ptr<ShelterPreparation> PrepareAhead(CoastShelter &shelter,
                                                 std::vector<double> directions)
{
    return std::make_unique<ShelterPreparation>(shelter, std::move(directions),
                                                ThreadsForWorkAhead());
}

} // namespace

std::unique_ptr<PreparedCoast> PrepareWindowCoast(const CoastOptions &options, std::string &error,
                                                  const OpeningProgress &progress)
{
    const auto goOn = [&progress](const char *what, double fraction) {
        return !progress || progress(what, fraction);
    };
    // The callback refers to locals of this call, so it goes into a copy; the prepared coast keeps
    // the caller's options instead.
    CoastOptions reading = options;
    if (progress)
        reading.read.progress = [&goOn](double fraction) { return goOn("Reading", fraction); };
    auto run = std::make_unique<CoastRun>();
    std::ostringstream skipped;
    const ProgressReport phases = [&goOn](const char *what, std::size_t, std::size_t) {
        if (std::string_view(what) == "preparing shelter")
            goOn("Preparing shelter", -1);
    };
    if (!OpenCoastRun(reading, *run, error, skipped, phases))
        return nullptr;
    // Skipped features are a warning, for whoever started the program from a terminal. Through
    // stdio: the standard streams' start-up would cost the window a third of a megabyte at start.
    std::fputs(skipped.str().c_str(), stderr);
    if (!goOn("Drawing", -1)) {
        error = options.read.path + ": opening stopped";
        return nullptr;
    }
    auto prepared = std::make_unique<PreparedCoast>();
    prepared->options = options;
    // Both are made from run->coast, so they come before the run is moved away and this pointer is
    // null.
    prepared->onScreen = FileCoastOnScreen(run->coast, options.read.path);
    prepared->charted = std::make_unique<ChartedCoast>(ChartedFileCoast(run->coast));
    prepared->run = std::move(run);
    return prepared;
}

ShownCoast::ShownCoast() = default;

ShownCoast::~ShownCoast()
{
    StopPreparing();
}

void ShownCoast::Take(PreparedCoast &prepared)
{
    // The threads that prepare the shelter stop before the coast they work on goes.
    StopPreparing();
    climate.reset();
    inViewAlone = false;
    // Evaluate takes this direction as worked out; left over from the old coast, it would send the
    // new one to a whole evaluation with its shelter not ready.
    finishedDirection.reset();
    options = std::move(prepared.options);
    run = std::move(prepared.run);
}

void ShownCoast::Close()
{
    StopPreparing();
    climate.reset();
    run.reset();
    options = {};
}

CoastOptions ShownCoast::ReadAsShown(const std::string &path) const
{
    CoastOptions reading;
    reading.read.path = path;
    reading.read.seaSide = options.read.seaSide;
    reading.read.reachKm = options.read.reachKm;
    reading.read.smoothMetres = options.read.smoothMetres;
    reading.shelter = options.shelter;
    return reading;
}

void ShownCoast::StartPreparingShelter(const SliderSetting &slider)
{
    if (prepareAhead && run && !preparation)
        preparation = PrepareAhead(*run->shelter, SliderDirectionsOutward(slider));
}

void ShownCoast::StartPreparingRecordShelter(std::size_t timePosition, const SliderSetting &slider)
{
    if (!prepareAhead || !run || !climate || climate->byTime.empty())
        return;
    // byTime holds record indices in time order, and timePosition counts along it: with byTime {2,
    // 0, 1}, position 1 means record 0.
    std::vector<double> inTime;
    inTime.reserve(climate->byTime.size());
    for (const std::size_t record : climate->byTime)
        inTime.push_back(climate->climate.records[record].direction);
    std::vector<double> directions = DirectionsOutward(inTime, timePosition);
    const std::vector<double> sliders = SliderDirectionsOutward(slider);
    directions.insert(directions.end(), sliders.begin(), sliders.end());
    // The directions worked out already are kept: the new threads pass over them.
    StopPreparing();
    preparation = PrepareAhead(*run->shelter, std::move(directions));
}

bool ShownCoast::ShelterPreparedAhead() const
{
    return preparation && preparation->Done();
}

bool ShownCoast::Evaluate(std::span<const std::uint32_t> inView,
                          const std::function<void()> &whenWhole)
{
    if (!run) {
        EvaluateShoreHeights();
        return true;
    }
    // Say 200 degrees is not ready while the preparation runs: the view is worked out and false
    // returned. Once the thread ends, finishedDirection is 200, so the next call for 200 passes
    // this branch and does the whole coast. An empty finishedDirection is unequal to any number.
    if (preparation && !preparation->Done() && finishedDirection != SwellDirection &&
        !run->shelter->Ready(SwellDirection)) {
        run->EvaluateSegments(SwellDirection, SeaWaveHeight, inView);
        FinishDirection(SwellDirection, whenWhole);
        inViewAlone = true;
        return false;
    }
    // A direction from an earlier call may still be under way; its late whenWhole would announce a
    // swell no longer shown.
    StopFinishing();
    inViewAlone = false;
    run->Evaluate(SwellDirection, SeaWaveHeight);
    MaxShoreHeight = run->coast.maxShoreHeight;
    return true;
}

bool ShownCoast::EvaluatedWhole() const
{
    return !inViewAlone || !finishing;
}

void ShownCoast::TakeClimate(std::unique_ptr<WindowClimate> opened)
{
    if (run)
        climate = std::move(opened);
}

void ShownCoast::StopFinishing()
{
    // The flag goes up before the task is destroyed, so work still running has been told to stop
    // by then.
    if (finishingStop)
        *finishingStop = true;
    finishing.reset();
    finishingStop.reset();
}

void ShownCoast::StopPreparing()
{
    StopFinishing();
    preparation.reset();
}

void ShownCoast::FinishDirection(double direction, const std::function<void()> &whenWhole)
{
    StopFinishing();
    // Each task gets a flag of its own: lowering a shared one for the new task would set a stopped
    // one going again.
    auto stop = std::make_shared<std::atomic<bool>>(false);
    CoastShelter &shelter = *run->shelter;
    finishingStop = stop;
    finishing = std::make_unique<BackgroundTask>(
        [&shelter, direction, stop](const BackgroundTask::Progress &) {
            PrepareDirection(shelter, direction, *stop);
        },
        BackgroundTask::Reported(),
        [this, stop, direction, whenWhole] {
            if (*stop)
                return;
            // Set before whenWhole, which may lead straight to Evaluate: without it, a direction
            // the shelter did not keep would go to a thread again.
            finishedDirection = direction;
            if (whenWhole)
                whenWhole();
        });
}

const std::vector<FileType> &CoastFileTypes()
{
    static const std::vector<FileType> types = {
        {"GeoJSON", {"*.geojson", "*.json"}},
        {"GeoPackage", {"*.gpkg"}},
        {"Shapefile", {"*.shp"}},
        {"KML", {"*.kml", "*.kmz"}},
        {"GML", {"*.gml"}},
        {"FlatGeobuf", {"*.fgb"}},
        {"GPX", {"*.gpx"}},
    };
    return types;
}
