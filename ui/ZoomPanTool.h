#pragma once
#include "MapTool.h"

#include <functional>

class LayeredChart;

// One notch of the wheel zooms in this much; a turn towards the user zooms out as much.
inline constexpr double NotchZoom = 1.25;
// A press of + or - zooms about the chart's middle by this much.
inline constexpr double KeyZoom = NotchZoom * NotchZoom;
inline constexpr double DoubleClickZoom = 2;
// The arrow keys move the map this many pixels.
inline constexpr int KeyPan = 64;

// Zooming and panning the chart of a coast read from a file, each a change of its view alone: the
// wheel, a pinch and a double-click zoom about the pointer, a drag pans, and + and - zoom about the
// middle, 0 shows the coast whole again and the arrow keys pan. A zoom past the chart's limits
// (the whole coast, about a metre a pixel) changes nothing and is not taken.
class ZoomPanTool : public MapTool
{
  public:
    // viewChanged is called once the chart shows another view, to draw it again.
    ZoomPanTool(LayeredChart &chart, std::function<void()> viewChanged);

    bool Wheel(int x, int y, double notches) override;
    bool Pinch(int x, int y, double scale) override;
    bool DoubleClick(int x, int y) override;
    bool Drag(int dx, int dy) override;
    bool Key(ChartKey key) override;

  private:
    bool ZoomAbout(double x, double y, double factor);
    bool ZoomAboutMiddle(double factor);
    bool Pan(int dx, int dy);
    bool Changed(bool changed);

    LayeredChart &chart;
    std::function<void()> viewChanged;
};
