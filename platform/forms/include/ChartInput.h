#pragma once
#include <functional>
#include <string>
#include <vector>

// The keys a chart takes while it has the keyboard focus.
enum class ChartKey
{
    Left,
    Right,
    Up,
    Down,
    ZoomIn,  // + (or =, the same key unshifted)
    ZoomOut, // -
    Fit,     // 0
    Escape,
};

// An entry of the chart's context menu: its text (a tab before the shortcut it has elsewhere, as
// "Exposure view\tCtrl+E"), whether it is ticked or greyed out, and what choosing it does. An
// entry without text is a separator.
struct ChartMenuEntry
{
    std::string text;
    bool checkable = false;
    bool checked = false;
    bool enabled = true;
    std::function<void()> chosen;
};

// What the pointer and the keys do on the part of a form's client surface that shows a chart.
// A click there gives the chart the keyboard focus, without it ever joining the tab order; a
// drag moves the drawing under the pointer as it goes and is told once it ends. While the part
// is empty, the surface takes none of this and behaves as it always has.
struct ChartInput
{
    int left = 0;
    int top = 0;
    int right = 0; // up to, not including
    int bottom = 0;

    // A turn of the wheel: notches away from the user (each one 1; a touchpad gives parts of one)
    // at the client point.
    std::function<void(int x, int y, double notches)> Wheel;
    // A pinch on a touchpad, the scale it asks for (above 1 spreads the fingers).
    std::function<void(int x, int y, double scale)> Pinch;
    std::function<void(int x, int y)> DoubleClick;
    // A press and a release at one point, with no drag between.
    std::function<void(int x, int y)> Clicked;
    // A drag that ended, by how far it moved the drawing.
    std::function<void(int dx, int dy)> Dragged;
    // A key pressed while the chart has the focus; false leaves it to the window.
    std::function<bool(ChartKey key)> Key;
    // The context menu's entries as they stand now (a right-click, or the menu key); none, or an
    // empty list, shows no menu.
    std::function<std::vector<ChartMenuEntry>()> Menu;
};
