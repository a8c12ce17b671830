#include "CoastInWindow.h"

#include "BusyCursor.h"
#include "ChartArea.h"
#include "ChartLayout.h"
#include "CoastChart.h"
#include "DirectionRange.h"
#include "Exception.h"
#include "FileChooser.h"
#include "NumberText.h"
#include "TApplication.h"
#include "Unit1.h"
#include "Unit1Layout.h"

#include <cstdio>
#include <memory>
#include <sstream>
#include <vector>

std::optional<CoastOptions> CoastToOpenAtStart;

namespace {

struct ShownCoast
{
    CoastOptions options;
    std::unique_ptr<CoastRun> run; // none for the built-in coast
    std::unique_ptr<ChartedCoast> coast;
    std::unique_ptr<ChartLayout> chart;
};
ShownCoast shown;

void Show(ShownCoast coast)
{
    shown = std::move(coast);
    ShownChart = shown.chart.get();
}

std::string FileName(const std::string &path)
{
    const std::size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The direction slider's positions for the coast, its thumb where the swell meets the coast
// square on, and the model's swell taken from there.
void TurnDirectionSlider(const LoadedCoast &coast)
{
    std::vector<double> lengths;
    lengths.reserve(coast.size());
    for (const LoadedSegment &segment : coast.segments)
        lengths.push_back(segment.length);
    const DirectionRange range = DirectionSliderRange(coast.beachBearings, lengths);
    TTrackBar &slider = *Form1->TrackBarWindDirection;
    slider.Min = range.min;
    slider.Max = range.max;
    slider.Position = (range.min + range.max) / 2;
    SwellDirection = CompassDegrees(slider.Position);
    SwellAngle = SwellArrowAngle(SwellDirection);
    Form1->EditBoxSwellDirection->Text = FloatToStr(SwellDirection);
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

} // namespace

CoastRun *WindowCoast()
{
    return shown.run.get();
}

bool OpenCoastInWindow(const CoastOptions &options, std::string &error)
{
    auto run = std::make_unique<CoastRun>();
    std::ostringstream skipped;
    {
        const BusyCursor busy;
        if (!OpenCoastRun(options, *run, error, skipped))
            return false;
    }
    // Skipped features are a warning, for whoever started the program from a terminal. Through
    // stdio: the standard streams' start-up would cost the window a third of a megabyte at start.
    std::fputs(skipped.str().c_str(), stderr);

    auto coast = std::make_unique<ChartedCoast>(ChartedFileCoast(run->coast));
    auto chart = std::make_unique<ChartLayout>(FitCoast(*coast, WindowChartArea()));
    Show({options, std::move(run), std::move(coast), std::move(chart)});

    Form1->Caption = std::string(WindowCaption) + " \u2014 " + FileName(options.read.path);
    TurnDirectionSlider(shown.run->coast);
    Form1->Refresh();
    // The wiped arrow is not rubbed out again where the old coast had it.
    PreviousSwellAngle = SwellAngle;
    PlotBeachAngles();
    DrawSwellArrow();
    UpdateShoreHeights();
    return true;
}

void ShowBuiltInCoast()
{
    auto coast = std::make_unique<ChartedCoast>(BuiltInChartedCoast());
    const PixelBox area = WindowChartArea();
    auto chart =
        std::make_unique<ChartLayout>(LayOutCoast(*coast, OwnPixels(CoastBox(area)), area));
    Show({{}, nullptr, std::move(coast), std::move(chart)});
}

void CloseWindowCoast()
{
    if (ShownChart == shown.chart.get())
        ShownChart = nullptr;
    shown = {};
}

void OpenCoastOrShowError(const CoastOptions &options)
{
    std::string error;
    if (!OpenCoastInWindow(options, error))
        Application->ShowException(Exception(error));
}

void OpenDroppedCoast(const std::string &path)
{
    OpenCoastOrShowError(ReadAsShown(path));
}

void ChooseAndOpenCoast()
{
    if (const auto path = ChooseFileToOpen("Open a coastline", CoastFileTypes()))
        OpenDroppedCoast(*path);
}
