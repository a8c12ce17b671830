#include "CoastMapPicture.h"

#include "BoxOutline.h"
#include "ChartDrawing.h"
#include "ClientAreaPicture.h"
#include "Colours.h"
#include "HeightColour.h"
#include "LayeredChart.h"
#include "LocalProjection.h"
#include "OffscreenGui.h"
#include "PictureFile.h"
#include "TApplication.h"
#include "TForm.h"

#include <algorithm>
#include <memory>

namespace {

// The coast with the map's shares as its heights against a largest of 1: the chart colours each
// water's edge by the ramp at its share.
ChartedCoast SharesCoast(const LoadedCoast &coast, const std::vector<double> &shares)
{
    ChartedCoast charted = ChartedFileCoast(coast);
    charted.tables = [&coast, &shares] {
        return ShoreTables{coast.beachBearings, shares, {}, 1.0};
    };
    return charted;
}

// The rays as a coast of their own on the coast's map, one segment a ray from its beach's point,
// for the chart to lay out and colour as it does a water's edge.
ChartedCoast RaysCoast(const LoadedCoast &coast, const ChartedCoast &shore, const MapPlane &map,
                       const std::vector<MapRay> &rays, const std::vector<double> &shares)
{
    const LocalProjection plane(coast.centre);
    const auto onMap = [&](const LonLat &where) {
        return map.kind == MapPlane::Kind::World ? OnWorldMap(map.centralLongitude, where)
                                                 : plane.Forward(where);
    };
    ChartedCoast charted;
    charted.name = coast.name;
    for (const MapRay &ray : rays) {
        const LocalXY from = shore.points[ray.segment], to = onMap(ray.end);
        charted.from.push_back(from);
        charted.to.push_back(to);
        charted.points.push_back(from);
        charted.landward.push_back({0, 0});
    }
    charted.tables = [&shares] { return ShoreTables{{}, shares, {}, 1.0}; };
    charted.colour = RatioColour;
    return charted;
}

// Every end of the coast's segments and of the rays: what the picture must show.
std::vector<LocalXY> Outline(const ChartedCoast &coast, const ChartedCoast &rays)
{
    std::vector<LocalXY> outline;
    for (const ChartedCoast *charted : {&coast, &rays}) {
        outline.insert(outline.end(), charted->from.begin(), charted->from.end());
        outline.insert(outline.end(), charted->to.begin(), charted->to.end());
    }
    return outline;
}

} // namespace

bool NamesPicture(const std::string &output)
{
    const std::size_t dot = output.rfind('.');
    return dot != std::string::npos && output.find('/', dot) == std::string::npos &&
           PictureFormatOf(output).has_value();
}

bool SaveCoastMap(const LoadedCoast &coast, const CoastMap &map, int width, int height,
                  const std::optional<std::array<double, 4>> &view, const std::string &output,
                  std::string &error, std::vector<CoastPoint> *points)
{
    // The form's surface is a widget, which needs the application the window has; on the
    // offscreen platform, as the window's own picture has it, unless one is already running.
    UseOffscreenPlatform(1, {width, height});
    const QuietQtMessages quiet;
    static int argc = 1;
    static char name[] = "swellchart-cli";
    static char *argv[] = {name, nullptr};
    Application->Initialize(argc, argv);

    TForm form;
    form.Color = clNavy;
    form.Width = width;
    form.Height = height;
    std::vector<double> rayShares(map.rays.size());
    std::transform(map.rays.begin(), map.rays.end(), rayShares.begin(),
                   [](const MapRay &ray) { return ray.share; });
    auto shore = std::make_unique<ChartedCoast>(SharesCoast(coast, map.shares));
    const MapPlane plane = ChooseMapPlane(coast);
    auto rays =
        std::make_unique<ChartedCoast>(RaysCoast(coast, *shore, plane, map.rays, rayShares));
    const std::vector<LocalXY> outline = view ? BoxOutline(plane, *view) : Outline(*shore, *rays);

    // The window's chart object, drawing the layers a map has: the rays under the coast, or the
    // water's edge in the shares' colours over it.
    LayeredChart chart(*form.Canvas, [](bool) {}); // a new surface has nothing to wipe
    chart.Show(
        std::move(shore),
        [&outline](const ChartedCoast &charted, PixelBox area) {
            return LayOutShowing(charted, outline, area);
        },
        PixelBox{0, 0, width, height});
    if (map.rays.empty() && map.key) {
        chart.ColourByExposure(map.shares, map.key->threshold, map.key->unit);
        chart.DrawOnly({ChartLayer::Coast, ChartLayer::Colours, ChartLayer::Strip});
    } else if (map.rays.empty()) {
        chart.DrawOnly({ChartLayer::Coast, ChartLayer::Colours});
    } else {
        chart.DrawOnly({ChartLayer::Rays, ChartLayer::Coast});
        chart.ShowRays(std::move(rays));
    }
    chart.Repaint(ChartChange::Whole);
    chart.Repaint(ChartChange::Colours);
    if (points)
        *points = chart.Layout()->points;
    return SaveClientArea(form, output, 1, error);
}
