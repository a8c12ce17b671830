#pragma once
#include "ChartLayout.h"
#include "ExposureLegend.h"
#include "PinnedBeachDiagram.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class TCanvas;

// How a coast lies in a chart area, whatever its size: fitted whole, at its own pixels, or
// through a box of the Earth.
using CoastLayOut = std::function<ChartLayout(const ChartedCoast &coast, PixelBox chartArea)>;

// What changed since the chart was drawn, and so what it draws again.
enum class ChartChange
{
    Whole,    // a new coast, or the same laid out again: the surface wiped at once and the coast
              // drawn; the swell is turned on it next (the arrow, then the colours)
    View,     // the same coast through another view: every layer drawn again over a wipe
    Swell,    // the swell's direction: the arrow, rubbed out and drawn again
    Colours,  // the shore heights or the colouring: the water's edge's colours and the overlays
    Overlays, // the strip at the chart's foot or the pinned beach: those alone
};

// The chart's layers, in the order they are drawn.
enum class ChartLayer
{
    Rays,    // a map picture's fetch rays, under the coast
    Coast,   // land, the plain water's edge, the beach line, markers and the scale bar
    Arrow,   // the swell arrow at its hub, or on its disc
    Colours, // the water's edge in the ramp's colours
    Strip,   // the strip at the chart's foot: the scale bar, with the exposure view's key
    Pinned,  // the pinned beach's swell window diagram and its mark
};

// What the water's edge is coloured by.
enum class ChartColouring
{
    Swell,    // each beach's shore height for the swell now, against the largest
    Exposure, // each beach's share of the time it works in a wave climate
};

// The chart as one object: the coast it shows, the view it shows it through, what its water's
// edge is coloured by, and what lies over it, drawn layer by layer in one order on one canvas,
// and drawn again by what changed. The window's chart and the command line's pictures are both
// one of these.
class LayeredChart
{
  public:
    // Draws on canvas; wipe clears it (at once, or for a drawing made again at once).
    LayeredChart(TCanvas &canvas, std::function<void(bool atOnce)> wipe);

    // The coast, laid out in the chart area as layOut lays it, in the swell colouring with
    // nothing over it. The layers drawn are these; a map picture leaves the arrow out.
    void Show(std::unique_ptr<ChartedCoast> coast, CoastLayOut layOut, PixelBox area);
    void Close();
    const ChartedCoast *Coast() const { return coast.get(); }
    // How the coast lies now; none before a coast is shown.
    const ChartLayout *Layout() const { return coast ? &layout : nullptr; }

    // The layers a map picture draws: the coast, its colours unless rays are drawn under it, and
    // the strip at its foot; the window's chart draws every layer but the rays.
    void DrawOnly(std::vector<ChartLayer> layers);
    // A coast of rays drawn as thin coloured lines under the coast, through the coast's view.
    void ShowRays(std::unique_ptr<ChartedCoast> rays);

    // The chart area changed: the coast laid out again as it was (whole, through a box, or at
    // the view kept, centred and scaled as before). True when the chart must be drawn again.
    bool LayOutIn(PixelBox area);
    // The coast laid out another way in the chart area, whole: the view kept is dropped.
    void LayOutAs(CoastLayOut layOut, PixelBox area);
    // The view shown, and the one that shows the coast as laid out, in the chart area now.
    ChartView ShownView() const { return layout.view; }
    ChartView WholeView() const { return zoomed ? zoomed->whole : layout.view; }
    // The coast through the view, kept as the chart area changes; false when it is the view
    // shown already.
    bool Through(const ChartView &view);
    // The coast as laid out, whole again; false when it is so already.
    bool Whole();

    ChartColouring Colouring() const { return colouring; }
    // Colours by exposure: each segment's share (0 to 1), the key titled for the threshold's text
    // and the climate's height unit ("m", or empty where it names none); or back to the swell,
    // the coast's own tables as they were.
    void ColourByExposure(std::vector<double> shares, std::string threshold, std::string unit);
    void ColourBySwell();

    void Pin(PinnedDiagram diagram);
    void Unpin();
    const PinnedDiagram *Pinned() const { return pinned ? &*pinned : nullptr; }
    // The same, to bring its window up to date for the swell now before it is drawn.
    PinnedDiagram *Pinned() { return pinned ? &*pinned : nullptr; }
    // The figures its card tells for the swell now, whatever colours the chart; none unpinned.
    std::vector<std::string> PinnedFigures() const;

    // The key in the strip at the chart's foot as drawn last; none where the strip has the scale
    // bar alone (the built-in coast).
    const KeyStrip *Key() const { return drawnStrip ? &*drawnStrip : nullptr; }

    // Draws again what the change touches, layer by layer in their order.
    void Repaint(ChartChange change);
    // The layers one change draws.
    static std::vector<ChartLayer> LayersOf(ChartChange change);

  private:
    void Draw(ChartLayer layer, bool coloursFollow);
    void DrawStrip();

    TCanvas &canvas;
    std::function<void(bool atOnce)> wipe;
    std::unique_ptr<ChartedCoast> coast;
    std::unique_ptr<ChartedCoast> rays;
    CoastLayOut layOut;
    ChartLayout layout;
    // Zoomed or panned: the view kept (centre and scale) whatever the chart area, and the view of
    // the coast as laid out, in the chart area now.
    struct Zoomed
    {
        ChartView view;
        ChartView whole;
    };
    std::optional<Zoomed> zoomed;
    std::vector<ChartLayer> drawn;
    ChartColouring colouring = ChartColouring::Swell;
    std::function<ShoreTables()> swellTables; // the coast's own, while exposure colours it
    std::string threshold;
    std::string thresholdUnit;
    // The strip with the key drawn last; none while it is as the layout drew it.
    std::optional<KeyStrip> drawnStrip;
    std::optional<PinnedDiagram> pinned;
};
