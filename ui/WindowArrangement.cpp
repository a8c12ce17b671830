#include "WindowArrangement.h"

#include "TimeControlsLayout.h"
#include "Unit1Layout.h"

#include <algorithm>

namespace {

const ControlDescription &Control(std::string_view name)
{
    return *std::find_if(
        Form1Layout.Controls.begin(), Form1Layout.Controls.end(),
        [name](const ControlDescription &control) { return control.Name == name; });
}

// The picture's left edge: the column starts there.
int ColumnLeft()
{
    return Control("Image1").Left;
}

// How far right the column goes in a client area wider than the layout's.
int ColumnShift(ClientSize client)
{
    return std::max(0, client.width - LayoutClientSize().width);
}

// The foot of the lowest control: the client area never shows less, scrolling instead.
int ControlsBottom()
{
    int bottom = 0;
    for (const ControlDescription &control : Form1Layout.Controls)
        bottom = std::max(bottom, control.Top + control.Height);
    return bottom;
}

} // namespace

ClientSize LayoutClientSize()
{
    return {Form1Layout.Width, Form1Layout.Height};
}

PixelBox WindowChartArea(bool fillsWindow, ClientSize client)
{
    if (!fillsWindow)
        return {0, 0, ColumnLeft(), Control("Label1").Top};
    return {0, 0, ColumnLeft() + ColumnShift(client), std::max(client.height, ControlsBottom())};
}

std::vector<ControlPlace> WindowControlPlaces(bool fillsWindow, ClientSize client)
{
    const int shift = fillsWindow ? ColumnShift(client) : 0;
    const ControlDescription &slider = Control("TrackBarWaveHeight");
    const int middle = slider.Left + slider.Width / 2;
    std::vector<ControlPlace> places;
    for (const ControlDescription &control : Form1Layout.Controls) {
        int left = control.Left;
        if (fillsWindow && left < ColumnLeft())
            left = middle - control.Width / 2;
        places.push_back({control.Name, left + shift, control.Top});
    }
    return places;
}

std::vector<ControlPlace> WindowTimePlaces(ClientSize client)
{
    constexpr int Gap = 8;
    const int top = ControlsBottom() + Gap / 2;
    int left = ColumnLeft() + ColumnShift(client);
    // Each centred on the slider's middle line.
    const int sliderHeight = TimeControlsLayout.front().Height;
    std::vector<ControlPlace> places;
    for (const ControlDescription &control : TimeControlsLayout) {
        places.push_back({control.Name, left, top + (sliderHeight - control.Height) / 2});
        left += control.Width + Gap;
    }
    return places;
}
