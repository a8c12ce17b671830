#include "CoastInWindow.h"

#include "BusyCursor.h"
#include "ChartLayout.h"
#include "ChartZoom.h"
#include "CoastChart.h"
#include "FileCoastLayOut.h"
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
    bool fillsWindow = false;
    CoastLayOut layOut; // how the coast lies in a chart area
};
ShownCoast shown;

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

void Show(ShownCoast coast)
{
    shown = std::move(coast);
    zoomed.reset();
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
    const PixelBox area = WindowChartArea(false, LayoutClientSize());
    auto chart = std::make_unique<ChartLayout>(AtOwnPixels(*coast, area));
    Show({{},
          nullptr,
          std::move(coast),
          std::move(chart),
          [] { EvaluateShoreHeights(); },
          false,
          AtOwnPixels});
}

std::optional<CoastOnScreen> OpenWindowCoast(const CoastOptions &options, ClientSize client,
                                             std::string &error)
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

    const CoastOnScreen onScreen = FileCoastOnScreen(run->coast, options.read.path);
    auto coast = std::make_unique<ChartedCoast>(ChartedFileCoast(run->coast));
    CoastLayOut layOut = FileCoastLayOut(run->coast, std::nullopt);
    auto chart = std::make_unique<ChartLayout>(
        layOut(*coast, WindowChartArea(onScreen.fillsWindow, client)));
    CoastRun *evaluated = run.get();
    const auto evaluate = [evaluated] {
        evaluated->Evaluate(SwellDirection, SeaWaveHeight);
        MaxShoreHeight = evaluated->coast.maxShoreHeight;
    };
    Show({options, std::move(run), std::move(coast), std::move(chart), evaluate,
          onScreen.fillsWindow, std::move(layOut)});
    return onScreen;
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
