#pragma once
#include "Colours.h"
#include "TFont.h"

#include <optional>
#include <string>
#include <vector>

enum class ControlKind
{
    Label,
    Image,
    TrackBar,
    Edit,
    Button,
};

// One control of a window's layout. Fields a kind does not use are left at their defaults.
struct ControlDescription
{
    std::string Name{};
    ControlKind Kind = ControlKind::Label;
    int Left = 0;
    int Top = 0;
    int Width = 0;
    int Height = 0;
    std::string Caption{};               // label and button caption, edit box text
    std::optional<TFont> Font{};         // none: the window's font
    std::optional<TColor> Color{};       // none: the window's background shows through
    int TabOrder = -1;                   // -1: takes no keyboard focus
    int Min = 0, Max = 10, Position = 0; // slider
    int Frequency = 1;                   // slider: a tick every this many positions
    std::string Picture{};               // picture: the JPEG resource it shows
    std::string OnClick{};               // button: handler name
    std::string OnChange{};              // slider: handler name
    std::string AccessibleName{};
};

// A window's whole layout, read when the window is built. Controls are listed in the order they
// are created; a later one lies above an earlier one where they overlap.
struct FormDescription
{
    std::string Caption{};
    int Left = 0;
    int Top = 0;
    int Width = 0; // outer size, frame and caption included
    int Height = 0;
    TColor Color = clNavy;
    TFont Font{};
    std::string Icon{}; // resource path
    std::string OnShow{};
    std::string OnResize{};
    std::vector<ControlDescription> Controls{};
};
