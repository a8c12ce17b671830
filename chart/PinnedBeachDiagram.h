#pragma once
#include "BeachWindow.h"
#include "ChartLayout.h"

#include <cstddef>
#include <vector>

class TCanvas;

// A beach pinned on the chart: its swell window, worked out for the height at sea it is drawn
// for, and the climate's rose behind it when a climate is open.
struct PinnedDiagram
{
    std::size_t segment = 0; // in the coast's order
    BeachWindow window;
    double seaWaveHeight = 0; // the height at sea the window is worked out for
    std::vector<double> rose;
};

// The diagram stands in the chart area's lower right corner, above the strip at its foot, clear
// of the scale bar and the exposure view's key; it reaches this far from its centre.
inline constexpr int PinnedDiagramRadius = 60;
CoastPoint PinnedDiagramCentre(const PixelBox &area);

// The pinned beach's swell window as a small polar diagram for the swell from that direction, and
// the beach marked where it lies with a white dot ringed in fuchsia.
void DrawPinnedBeachDiagram(TCanvas &canvas, const ChartLayout &chart, const PinnedDiagram &pinned,
                            double direction);
