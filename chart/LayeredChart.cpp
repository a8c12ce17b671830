/*
 * Keeps one coast with its layout, zoom, colouring and pinned diagram, and repaints the layers a
 * change touches. The calls that show, zoom, colour or pin alter this state, and drawing waits for
 * Repaint, which takes the layers from LayersOf, drops those not in drawn and draws the rest in
 * order. Exposure colouring swaps the coast's tables function while swellTables keeps the swell
 * one. drawnStrip remembers the last key, so that an unchanged strip is not drawn again.
 */
#include "LayeredChart.h"

#include "ChartDrawing.h"
#include "ChartZoom.h"
#include "CoastModel.h"
#include "PinnedBeachDiagram.h"

#include <algorithm>
#include <utility>

LayeredChart::LayeredChart(TCanvas &canvas, std::function<void(bool atOnce)> wipe)
    : canvas(canvas),
      wipe(std::move(wipe)), drawn{ChartLayer::Coast, ChartLayer::Arrow, ChartLayer::Colours,
                                   ChartLayer::Strip, ChartLayer::Pinned}
{
}

// The earlier coast's rays, zoom, colouring and pin go first, so none of them is applied to the
// new one. The coast must not be null, as it is laid out here at once.
void LayeredChart::Show(std::unique_ptr<ChartedCoast> shown, CoastLayOut shownLayOut, PixelBox area)
{
    Close();
    coast = std::move(shown);
    layOut = std::move(shownLayOut);
    layout = layOut(*coast, area);
}

void LayeredChart::Close()
{
    coast.reset();
    rays.reset();
    zoomed.reset();
    // Set directly, without ColourBySwell: the coast whose tables that would restore is already
    // gone.
    colouring = ChartColouring::Swell;
    swellTables = {};
    drawnStrip.reset();
    pinned.reset();
    layout = {};
}

void LayeredChart::DrawOnly(std::vector<ChartLayer> layers)
{
    drawn = std::move(layers);
}

void LayeredChart::ShowRays(std::unique_ptr<ChartedCoast> shownRays)
{
    rays = std::move(shownRays);
}

bool LayeredChart::LayOutIn(PixelBox area)
{
    if (!coast || area == layout.area)
        return false;
    // In place: whatever points at the layout goes on pointing at it.
    layout = layOut(*coast, area);
    // The layout just made holds the whole coast's view in the new area; it is kept before the
    // zoomed layout takes its place.
    if (zoomed) {
        zoomed->whole = layout.view;
        layout = LayOutCoast(*coast, InBox(zoomed->view, CoastBox(area)), area);
    }
    return true;
}

void LayeredChart::LayOutAs(CoastLayOut newLayOut, PixelBox area)
{
    layOut = std::move(newLayOut);
    zoomed.reset();
    if (coast)
        layout = layOut(*coast, area);
}

bool LayeredChart::Through(const ChartView &view)
{
    const ChartView &shown = layout.view;
    if (!coast || (view.centre.x == shown.centre.x && view.centre.y == shown.centre.y &&
                   view.metresPerPixel == shown.metresPerPixel))
        return false;
    zoomed = Zoomed{view, WholeView()};
    layout = LayOutCoast(*coast, InBox(view, layout.view.box), layout.area);
    return true;
}

bool LayeredChart::Whole()
{
    if (!coast)
        return false;
    zoomed.reset();
    layout = layOut(*coast, layout.area);
    return true;
}

void LayeredChart::ColourByExposure(std::vector<double> shares, std::string thresholdText,
                                    std::string unit)
{
    // Puts the swell tables back first. Otherwise a second call would save the exposure tables as
    // the swell ones, and PinnedFigures would give shares as heights.
    ColourBySwell();
    threshold = std::move(thresholdText);
    thresholdUnit = std::move(unit);
    swellTables = coast->tables;
    // The shares against a largest of 1: the ramp's colour at each beach's share.
    coast->tables = [tables = swellTables, shares = std::move(shares)] {
        // Asks the swell tables anew at each call and replaces just the heights and their maximum;
        // the bearings stay the coast's own.
        ShoreTables exposure = tables();
        exposure.shoreHeights = shares;
        exposure.maxShoreHeight = 1.0;
        return exposure;
    };
    colouring = ChartColouring::Exposure;
}

void LayeredChart::ColourBySwell()
{
    // Also covers a closed chart, where there is no coast to restore.
    if (colouring == ChartColouring::Swell)
        return;
    coast->tables = std::exchange(swellTables, {});
    colouring = ChartColouring::Swell;
}

void LayeredChart::Pin(PinnedDiagram diagram)
{
    pinned = std::move(diagram);
}

std::vector<std::string> LayeredChart::PinnedFigures() const
{
    if (!pinned || !coast)
        return {};
    // Under exposure colouring coast->tables gives shares in place of heights, so the figures come
    // from the saved swell tables.
    const ShoreTables swell =
        colouring == ChartColouring::Exposure ? swellTables() : coast->tables();
    return PinnedFigureLines(*pinned, swell.beachBearings[pinned->segment],
                             swell.shoreHeights[pinned->segment]);
}

void LayeredChart::Unpin()
{
    pinned.reset();
}

std::vector<ChartLayer> LayeredChart::LayersOf(ChartChange change)
{
    using enum ChartLayer;
    // The order within each list is the drawing order, so later layers go over earlier ones.
    switch (change) {
    case ChartChange::Whole:
        return {Rays, Coast};
    case ChartChange::View:
        return {Rays, Coast, Arrow, Colours, Strip, Pinned};
    case ChartChange::Swell:
        return {Arrow};
    case ChartChange::Colours:
        return {Colours, Strip, Pinned};
    case ChartChange::Overlays:
        return {Strip, Pinned};
    }
    return {};
}

void LayeredChart::Repaint(ChartChange change)
{
    if (!coast)
        return;
    if (change == ChartChange::Whole || change == ChartChange::View) {
        wipe(change == ChartChange::Whole);
        // Forgotten with the wipe: an equal strip still remembered would make DrawStrip leave the
        // key undrawn.
        drawnStrip.reset();
        // The arrow is drawn again where it stands, from nothing: its rub-out falls on itself.
        PreviousSwellAngle = SwellAngle;
    }
    const std::vector<ChartLayer> layers = LayersOf(change);
    const bool coloursFollow =
        change == ChartChange::View && std::ranges::count(drawn, ChartLayer::Colours) > 0;
    for (const ChartLayer layer : layers)
        if (std::ranges::count(drawn, layer) > 0)
            Draw(layer, coloursFollow);
}

void LayeredChart::Draw(ChartLayer layer, bool coloursFollow)
{
    switch (layer) {
    case ChartLayer::Rays:
        // Laid out in the coast's current view and area, so the rays follow its zoom.
        if (rays)
            ColourRays(canvas, LayOutCoast(*rays, layout.view, layout.area));
        return;
    case ChartLayer::Coast:
        PlotCoast(canvas, layout, coloursFollow ? WaterEdge::ColouredLater : WaterEdge::Plain);
        return;
    case ChartLayer::Arrow:
        DrawArrowLayer(canvas, layout);
        return;
    case ChartLayer::Colours:
        ColourCoast(canvas, layout);
        return;
    case ChartLayer::Strip:
        DrawStrip();
        return;
    case ChartLayer::Pinned:
        if (pinned)
            DrawPinnedBeachDiagram(canvas, layout, *pinned, SwellDirection, PinnedFigures());
        return;
    }
}

void LayeredChart::DrawStrip()
{
    // The built-in coast, drawn whole wherever its pixels fall, keeps its chart as it always was.
    std::optional<KeyStrip> strip;
    if (colouring == ChartColouring::Exposure)
        strip = LayOutExposureStrip(layout, canvas, threshold, thresholdUnit);
    else if (coast->keptInChart)
        strip = LayOutSwellStrip(layout, canvas, coast->tables().maxShoreHeight);
    // Two empty values are equal too: a coast without a key gets nothing drawn here after a wipe,
    // and DrawPlainStrip runs only to replace a key drawn before.
    if (strip == drawnStrip)
        return;
    if (strip)
        DrawKeyStrip(canvas, layout, *strip);
    else
        DrawPlainStrip(canvas, layout);
    drawnStrip = strip;
}
