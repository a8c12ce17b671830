#include "Unit1.h"

#include "CoastChart.h"
#include "CoastInWindow.h"
#include "CoastModel.h"
#include "WindowZoom.h"

#include <cmath>

// The window's handlers for zooming and panning the chart of a coast read from a file: the
// wheel, a pinch and a double-click zoom about the pointer, a drag pans, and while the chart has
// the focus + and - zoom, 0 shows the coast whole again and the arrow keys pan. A click pins the
// beach under it, or unpins on open water, and Esc unpins.

void TForm1::WireChartInput()
{
    Chart.Wheel = [this](int x, int y, double notches) {
        ChartViewChanged(ZoomWindowCoastAbout(x, y, std::pow(NotchZoom, notches)));
    };
    Chart.Pinch = [this](int x, int y, double scale) {
        ChartViewChanged(ZoomWindowCoastAbout(x, y, scale));
    };
    Chart.DoubleClick = [this](int x, int y) {
        ChartViewChanged(ZoomWindowCoastAbout(x, y, DoubleClickZoom));
    };
    Chart.Dragged = [this](int dx, int dy) { ChartViewChanged(PanWindowCoast(dx, dy)); };
    Chart.Clicked = [this](int x, int y) { PinBeachAt(x, y); };
    Chart.Menu = [this] { return ChartMenu(); };
    Chart.Key = [this](ChartKey key) {
        switch (key) {
        case ChartKey::Left:
            return ChartViewChanged(PanWindowCoast(KeyPan, 0));
        case ChartKey::Right:
            return ChartViewChanged(PanWindowCoast(-KeyPan, 0));
        case ChartKey::Up:
            return ChartViewChanged(PanWindowCoast(0, KeyPan));
        case ChartKey::Down:
            return ChartViewChanged(PanWindowCoast(0, -KeyPan));
        case ChartKey::ZoomIn:
            return ChartViewChanged(ZoomWindowCoastAboutMiddle(KeyZoom));
        case ChartKey::ZoomOut:
            return ChartViewChanged(ZoomWindowCoastAboutMiddle(1 / KeyZoom));
        case ChartKey::Fit:
            return ChartViewChanged(FitWindowCoast());
        case ChartKey::Escape:
            if (!Pinned())
                return false;
            UnpinBeach();
            return true;
        }
        return false;
    };
}

void TForm1::ArrangeChartInput()
{
    if (WindowCoast() == nullptr) {
        SetChartArea(0, 0, 0, 0);
        return;
    }
    const PixelBox area = WindowChartArea(coastFillsWindow, Client());
    SetChartArea(area.left, area.top, area.right, area.bottom);
}

bool TForm1::ChartViewChanged(bool changed)
{
    if (changed)
        RedrawChart();
    return changed;
}

void TForm1::RedrawChart()
{
    Wipe();
    drawnStrip.reset();
    // The arrow is drawn again where it stands, from nothing: its rub-out falls on itself.
    PreviousSwellAngle = SwellAngle;
    PlotBeachAnglesUnderColours();
    DrawSwellArrow();
    ColourShoreline();
    DrawChartOverlays();
}

void TForm1::PinBeachAt(int x, int y)
{
    const CoastRun *run = WindowCoast();
    if (!run)
        return;
    const int segment = SegmentsAt(x, y).segment;
    if (segment < 0)
        UnpinBeach();
    else
        PinBeach(run->coast.segments[std::size_t(segment)].id);
}
