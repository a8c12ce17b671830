#include "CoastInWindow.h"

#include "BackgroundTask.h"
#include "BusyCursor.h"
#include "ChartLayout.h"
#include "ChartZoom.h"
#include "CoastChart.h"
#include "DirectionRange.h"
#include "FileCoastLayOut.h"
#include "ShelterPreparation.h"
#include "ShoreHeights.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <functional>
#include <memory>
#include <sstream>
#include <string_view>
#include <thread>
#include <utility>

std::optional<CoastOptions> CoastToOpenAtStart;
std::optional<std::string> ClimateToOpenAtStart;

namespace {

struct ShownCoast
{
    CoastOptions options;
    std::shared_ptr<CoastRun> run; // none for the built-in coast
    std::unique_ptr<ChartedCoast> coast;
    std::unique_ptr<ChartLayout> chart;
    std::function<void()> evaluate;
    bool fillsWindow = false;
    CoastLayOut layOut; // how the coast lies in a chart area
    // Declared after the run, so that it stops first when the coast goes.
    std::unique_ptr<ShelterPreparation> preparation;
    // A direction asked for before the preparation reached it, worked out on a thread of its own.
    std::shared_ptr<std::atomic<bool>> finishingStop;
    std::unique_ptr<BackgroundTask> finishing;
    std::unique_ptr<WindowClimate> climate;
    std::function<ShoreTables()> swellTables; // while the exposure view shows, the coast's own
};
ShownCoast shown;
bool prepareShelterAhead = true;
// The swell shown worked out for the segments in view alone, the rest still to come.
bool inViewAlone = false;
// The direction whose rays were cast off the interface thread last: asked for again, it is worked
// out whole whatever the shelter kept, so a store too full to keep it cannot send it round again.
std::optional<double> finishedDirection;

// The slider's directions from the thumb's outward.
std::vector<double> SliderDirectionsOutward(const SliderSetting &slider)
{
    std::vector<double> directions;
    for (int position = slider.Min; position <= slider.Max; ++position)
        directions.push_back(CompassDegrees(position));
    return DirectionsOutward(directions, std::size_t(slider.Position - slider.Min));
}

// The shelter for the directions in their order, worked out on threads of their own, leaving a
// core to the window.
std::unique_ptr<ShelterPreparation> PrepareAhead(CoastShelter &shelter,
                                                 std::vector<double> directions)
{
    const int threads = std::max(1, int(std::thread::hardware_concurrency()) - 1);
    return std::make_unique<ShelterPreparation>(shelter, std::move(directions), threads);
}

// The coast shown zoomed or panned: the view kept (centre and scale) whatever the chart area,
// and the view of the coast laid out as its layOut has it, in the chart area as it is now.
struct ZoomedView
{
    ChartView view;
    ChartView whole;
};
std::optional<ZoomedView> zoomed;

ChartLayout AtOwnPixels(const ChartedCoast &coast, PixelBox chartArea)
{
    return LayOutCoast(coast, OwnPixels(CoastBox(chartArea)), chartArea);
}

// The direction worked out off the interface thread is given up.
void StopFinishing()
{
    if (shown.finishingStop)
        *shown.finishingStop = true;
    shown.finishing.reset();
    shown.finishingStop.reset();
}

// The threads that prepare the shelter stop before the coast they work on goes: an assignment
// would replace the run first.
void StopPreparing()
{
    StopFinishing();
    shown.preparation.reset();
}

// Works out the direction's shelter off the interface thread, then calls whenWhole on it unless
// another direction was asked for meanwhile.
void FinishDirection(double direction, const std::function<void()> &whenWhole)
{
    StopFinishing();
    auto stop = std::make_shared<std::atomic<bool>>(false);
    CoastShelter &shelter = *shown.run->shelter;
    shown.finishingStop = stop;
    shown.finishing = std::make_unique<BackgroundTask>(
        [&shelter, direction, stop](const BackgroundTask::Progress &) {
            PrepareDirection(shelter, direction, *stop);
        },
        BackgroundTask::Reported(),
        [stop, direction, whenWhole] {
            if (*stop)
                return;
            finishedDirection = direction;
            if (whenWhole)
                whenWhole();
        });
}

void Show(ShownCoast coast)
{
    StopPreparing();
    shown = std::move(coast);
    zoomed.reset();
    ShownChart = shown.chart.get();
}

} // namespace

void PrepareShelterAhead(bool ahead)
{
    prepareShelterAhead = ahead;
}

void StartPreparingShelter(const SliderSetting &slider)
{
    if (prepareShelterAhead && shown.run && !shown.preparation)
        shown.preparation = PrepareAhead(*shown.run->shelter, SliderDirectionsOutward(slider));
}

void StartPreparingRecordShelter(std::size_t timePosition, const SliderSetting &slider)
{
    if (!prepareShelterAhead || !shown.run || !shown.climate || shown.climate->byTime.empty())
        return;
    std::vector<double> inTime;
    inTime.reserve(shown.climate->byTime.size());
    for (const std::size_t record : shown.climate->byTime)
        inTime.push_back(shown.climate->climate.records[record].direction);
    std::vector<double> directions = DirectionsOutward(inTime, timePosition);
    const std::vector<double> sliders = SliderDirectionsOutward(slider);
    directions.insert(directions.end(), sliders.begin(), sliders.end());
    // The directions worked out already are kept: the new threads pass over them.
    StopPreparing();
    shown.preparation = PrepareAhead(*shown.run->shelter, std::move(directions));
}

bool ShelterPreparedAhead()
{
    return shown.preparation && shown.preparation->Done();
}

CoastRun *WindowCoast()
{
    return shown.run.get();
}

std::shared_ptr<const CoastRun> SharedWindowCoast()
{
    return shown.run;
}

void StartWithBuiltInCoast()
{
    if (shown.chart)
        return;
    auto coast = std::make_unique<ChartedCoast>(BuiltInChartedCoast());
    const PixelBox area = WindowChartArea(false, LayoutClientSize());
    auto chart = std::make_unique<ChartLayout>(AtOwnPixels(*coast, area));
    Show({{},
          nullptr,
          std::move(coast),
          std::move(chart),
          [] { EvaluateShoreHeights(); },
          false,
          AtOwnPixels,
          nullptr,
          nullptr,
          nullptr,
          nullptr,
          {}});
}

struct PreparedCoast
{
    CoastOptions options;
    std::unique_ptr<CoastRun> run;
    std::unique_ptr<ChartedCoast> coast;
    CoastOnScreen onScreen;
};

void PreparedCoastDeleter::operator()(PreparedCoast *coast) const
{
    delete coast;
}

PreparedCoastPtr PrepareWindowCoast(const CoastOptions &options, std::string &error,
                                    const OpeningProgress &progress)
{
    const auto goOn = [&progress](const char *what, double fraction) {
        return !progress || progress(what, fraction);
    };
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
    PreparedCoastPtr prepared(new PreparedCoast{options, std::move(run), nullptr, {}});
    prepared->onScreen = FileCoastOnScreen(prepared->run->coast, options.read.path);
    prepared->coast = std::make_unique<ChartedCoast>(ChartedFileCoast(prepared->run->coast));
    return prepared;
}

CoastOnScreen ShowPreparedCoast(PreparedCoastPtr prepared, ClientSize client)
{
    const CoastOnScreen onScreen = prepared->onScreen;
    CoastLayOut layOut = FileCoastLayOut(prepared->run->coast, std::nullopt);
    auto chart = std::make_unique<ChartLayout>(
        layOut(*prepared->coast, WindowChartArea(onScreen.fillsWindow, client)));
    CoastRun *evaluated = prepared->run.get();
    const auto evaluate = [evaluated] {
        evaluated->Evaluate(SwellDirection, SeaWaveHeight);
        MaxShoreHeight = evaluated->coast.maxShoreHeight;
    };
    Show({std::move(prepared->options),
          std::move(prepared->run),
          std::move(prepared->coast),
          std::move(chart),
          evaluate,
          onScreen.fillsWindow,
          std::move(layOut),
          nullptr,
          nullptr,
          nullptr,
          nullptr,
          {}});
    return onScreen;
}

std::optional<CoastOnScreen> OpenWindowCoast(const CoastOptions &options, ClientSize client,
                                             std::string &error)
{
    PreparedCoastPtr prepared;
    {
        const BusyCursor busy;
        prepared = PrepareWindowCoast(options, error);
    }
    if (!prepared)
        return std::nullopt;
    return ShowPreparedCoast(std::move(prepared), client);
}

bool LayOutWindowCoast(ClientSize client)
{
    if (!shown.chart)
        return false;
    const PixelBox area = WindowChartArea(shown.fillsWindow, client);
    if (area == shown.chart->area)
        return false;
    // In place: the chart shown stays the same object.
    *shown.chart = shown.layOut(*shown.coast, area);
    if (zoomed) {
        zoomed->whole = shown.chart->view;
        *shown.chart = LayOutCoast(*shown.coast, InBox(zoomed->view, CoastBox(area)), area);
    }
    return true;
}

bool ViewWindowCoast(const std::array<double, 4> &box, ClientSize client)
{
    if (!shown.run)
        return false;
    shown.layOut = FileCoastLayOut(shown.run->coast, box);
    zoomed.reset();
    *shown.chart = shown.layOut(*shown.coast, WindowChartArea(shown.fillsWindow, client));
    return true;
}

std::optional<WindowViews> WindowCoastViews()
{
    if (!shown.run)
        return std::nullopt;
    return WindowViews{shown.chart->view, zoomed ? zoomed->whole : shown.chart->view};
}

bool ShowWindowCoastThrough(const ChartView &view)
{
    if (!shown.run)
        return false;
    zoomed = {view, zoomed ? zoomed->whole : shown.chart->view};
    *shown.chart = LayOutCoast(*shown.coast, InBox(view, shown.chart->view.box), shown.chart->area);
    return true;
}

bool ShowWindowCoastWhole()
{
    if (!shown.run)
        return false;
    zoomed.reset();
    *shown.chart = shown.layOut(*shown.coast, shown.chart->area);
    return true;
}

bool EvaluateWindowCoast(const std::function<void()> &whenWhole)
{
    if (shown.run && shown.preparation && !shown.preparation->Done() &&
        finishedDirection != SwellDirection && !shown.run->shelter->Ready(SwellDirection)) {
        shown.run->EvaluateSegments(SwellDirection, SeaWaveHeight, shown.chart->inView);
        FinishDirection(SwellDirection, whenWhole);
        inViewAlone = true;
        return false;
    }
    StopFinishing();
    inViewAlone = false;
    if (shown.evaluate)
        shown.evaluate();
    return true;
}

const CoastOptions *ShownCoastOptions()
{
    return shown.run ? &shown.options : nullptr;
}

void ShowWindowClimate(std::unique_ptr<WindowClimate> climate)
{
    if (!shown.run)
        return;
    ShowExposureView(false);
    shown.climate = std::move(climate);
    ShowExposureView(true);
}

const WindowClimate *WindowClimateShown()
{
    return shown.climate.get();
}

bool ShowExposureView(bool exposure)
{
    if (!shown.climate)
        return false;
    if (exposure == ExposureViewShown())
        return true;
    if (!exposure) {
        shown.coast->tables = std::exchange(shown.swellTables, {});
        return true;
    }
    shown.swellTables = shown.coast->tables;
    // The shares against a largest of 1: the ramp's colour at each beach's share.
    const LoadedCoast &coast = shown.run->coast;
    const std::vector<SegmentExposure> &segments = shown.climate->exposure.segments;
    auto shares = std::make_shared<std::vector<double>>(segments.size());
    std::transform(segments.begin(), segments.end(), shares->begin(),
                   [](const SegmentExposure &e) { return e.shareAbove; });
    shown.coast->tables = [&coast, shares] {
        return ShoreTables{coast.beachBearings, *shares, coast.sheltered, 1.0};
    };
    return true;
}

bool ExposureViewShown()
{
    return bool(shown.swellTables);
}

void CloseWindowCoast()
{
    if (ShownChart == shown.chart.get())
        ShownChart = nullptr;
    StopPreparing();
    shown = {};
}

bool WindowCoastEvaluatedWhole()
{
    return !inViewAlone || !shown.finishing;
}

CoastOptions ReadAsShown(const std::string &path)
{
    CoastOptions options;
    options.read.path = path;
    options.read.seaSide = shown.options.read.seaSide;
    options.read.reachKm = shown.options.read.reachKm;
    options.shelter = shown.options.shelter;
    return options;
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
