#pragma once
#include "ChartView.h"

#include <string_view>
#include <vector>

// Where the chart and the controls stand in the window, for the coast it shows and the size of
// its client area. The built-in coast keeps the layout as it is drawn, whatever the window's size.
// A coast that fills the window (one read from a file) has the picture and the controls as a
// column at the right, keeping the layout's margin to the window's right edge, its rows stacked
// closer than the layout has them so that every control, the time row too, fits the window's
// opening size; the chart takes everything left of them, top to bottom.

struct ClientSize
{
    int width = 0;
    int height = 0;
};

// The client area the layout is drawn for: the window's own size as it starts.
ClientSize LayoutClientSize();

PixelBox WindowChartArea(bool fillsWindow, ClientSize client);

struct ControlPlace
{
    std::string_view name;
    int left;
    int top;
};

// Every control of the layout and where its top-left corner goes. In the column each row's
// controls keep their places to one another; the controls the layout has left of the picture go
// into it at the same height, centred under the height slider.
std::vector<ControlPlace> WindowControlPlaces(bool fillsWindow, ClientSize client);

// Where the time controls (TimeControlsLayout) go in a window whose coast fills it: a row under
// the column's lowest control, the slider at the column's left edge, the play button and the
// record's time after it.
std::vector<ControlPlace> WindowTimePlaces(ClientSize client);
