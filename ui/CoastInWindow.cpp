#include "CoastInWindow.h"

#include "BusyCursor.h"
#include "ChartArea.h"
#include "ChartLayout.h"
#include "CoastChart.h"
#include "ShoreHeights.h"

#include <cstdio>
#include <functional>
#include <memory>
#include <sstream>

std::optional<CoastOptions> CoastToOpenAtStart;

namespace {

struct ShownCoast
{
    CoastOptions options;
    std::unique_ptr<CoastRun> run; // none for the built-in coast
    std::unique_ptr<ChartedCoast> coast;
    std::unique_ptr<ChartLayout> chart;
    std::function<void()> evaluate;
};
ShownCoast shown;

void Show(ShownCoast coast)
{
    shown = std::move(coast);
    ShownChart = shown.chart.get();
}

} // namespace

CoastRun *WindowCoast()
{
    return shown.run.get();
}

void StartWithBuiltInCoast()
{
    if (shown.chart)
        return;
    auto coast = std::make_unique<ChartedCoast>(BuiltInChartedCoast());
    const PixelBox area = WindowChartArea();
    auto chart =
        std::make_unique<ChartLayout>(LayOutCoast(*coast, OwnPixels(CoastBox(area)), area));
    Show({{}, nullptr, std::move(coast), std::move(chart), [] { EvaluateShoreHeights(); }});
}

std::optional<CoastOnScreen> OpenWindowCoast(const CoastOptions &options, std::string &error)
{
    auto run = std::make_unique<CoastRun>();
    std::ostringstream skipped;
    {
        const BusyCursor busy;
        if (!OpenCoastRun(options, *run, error, skipped))
            return std::nullopt;
    }
    // Skipped features are a warning, for whoever started the program from a terminal. Through
    // stdio: the standard streams' start-up would cost the window a third of a megabyte at start.
    std::fputs(skipped.str().c_str(), stderr);

    auto coast = std::make_unique<ChartedCoast>(ChartedFileCoast(run->coast));
    auto chart = std::make_unique<ChartLayout>(FitCoast(*coast, WindowChartArea()));
    const CoastOnScreen onScreen = FileCoastOnScreen(run->coast, options.read.path);
    CoastRun *evaluated = run.get();
    Show({options, std::move(run), std::move(coast), std::move(chart), [evaluated] {
              evaluated->Evaluate(SwellDirection, SeaWaveHeight);
              MaxShoreHeight = evaluated->coast.maxShoreHeight;
          }});
    return onScreen;
}

void EvaluateWindowCoast()
{
    if (shown.evaluate)
        shown.evaluate();
}

void CloseWindowCoast()
{
    if (ShownChart == shown.chart.get())
        ShownChart = nullptr;
    shown = {};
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
