#include "WindowArrangement.h"

#include "TimeControlsLayout.h"
#include "Unit1Layout.h"

#include <algorithm>
#include <string_view>
#include <vector>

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

// The column's rows, top to bottom, as a coast that fills the window stacks them: each row's
// controls keep their places to one another, and the rows follow one another a RowGap apart, so
// that the time row under them fits the window's opening size with room to spare.
constexpr int RowGap = 10;
const std::vector<std::vector<std::string_view>> ColumnRows = {
    {"Image1"},
    {"ButtonPlotBeachAngles", "ButtonClear"},
    {"Label3", "TrackBarWindDirection", "EditBoxSwellDirection"},
    {"Label2", "TrackBarWaveHeight", "EditBoxWaveHeight"},
    {"Label1", "EditBoxMaxAmp"},
};

struct RowExtent
{
    int top;
    int bottom;
};

RowExtent LayoutExtent(const std::vector<std::string_view> &row)
{
    RowExtent extent{Control(row.front()).Top, 0};
    for (const std::string_view name : row) {
        const ControlDescription &control = Control(name);
        extent.top = std::min(extent.top, control.Top);
        extent.bottom = std::max(extent.bottom, control.Top + control.Height);
    }
    return extent;
}

// How far up each row of the column moves from its place in the layout, and the foot of the
// column.
struct StackedColumn
{
    std::vector<int> rise;
    int bottom = 0;
};

const StackedColumn &Stacked()
{
    static const StackedColumn column = [] {
        StackedColumn stacked;
        int top = LayoutExtent(ColumnRows.front()).top;
        for (const std::vector<std::string_view> &row : ColumnRows) {
            const RowExtent extent = LayoutExtent(row);
            stacked.rise.push_back(extent.top - top);
            stacked.bottom = top + extent.bottom - extent.top;
            top = stacked.bottom + RowGap;
        }
        return stacked;
    }();
    return column;
}

int ColumnTop(const ControlDescription &control)
{
    for (std::size_t row = 0; row < ColumnRows.size(); ++row)
        if (std::ranges::find(ColumnRows[row], control.Name) != ColumnRows[row].end())
            return control.Top - Stacked().rise[row];
    return control.Top;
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
    return {0, 0, ColumnLeft() + ColumnShift(client), std::max(client.height, Stacked().bottom)};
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
        places.push_back(
            {control.Name, left + shift, fillsWindow ? ColumnTop(control) : control.Top});
    }
    return places;
}

std::vector<ControlPlace> WindowTimePlaces(ClientSize client)
{
    constexpr int Gap = 8;
    const int top = Stacked().bottom + RowGap;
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
