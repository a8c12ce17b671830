#pragma once
#include "BeachWindow.h"
#include "ChartLayout.h"
#include "CoastRun.h"

#include <cstddef>
#include <optional>
#include <span>

class TCanvas;

// A beach pinned on a coast read from a file: its swell window, drawn as a small polar diagram
// in the chart's lower right corner for the swell now, and worked out again when the height at
// sea changes; the beach marked on the chart with a white dot ringed in fuchsia.
class PinnedBeach
{
  public:
    // The beach whose number in the file is id (the table's segment column), if the coast has it.
    static std::optional<PinnedBeach> Of(const CoastRun &run, std::size_t id);

    std::size_t Segment() const { return segment; }
    // Draws the diagram for that swell on the chart, its window worked out for the height first
    // if that height is new.
    // The climate's rose, when one is open, lies behind the window (see DrawSwellWindowDiagram).
    void Draw(TCanvas &canvas, const CoastRun &run, const ChartLayout &chart, double direction,
              double seaWaveHeight, std::span<const double> rose = {});
    const BeachWindow &Window() const { return window; }

    // Where the diagram stands on a chart of that area, and how far it reaches.
    static CoastPoint Centre(const PixelBox &area);
    static constexpr int Radius = 60;

  private:
    std::size_t segment = 0;
    std::optional<double> workedOutFor; // the height at sea the window is for
    BeachWindow window;
};
