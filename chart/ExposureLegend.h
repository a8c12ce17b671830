#pragma once
#include "ChartLayout.h"

#include <optional>
#include <string>

class TCanvas;

// The strip at the chart area's foot, where no coast is drawn: the scale bar at its left, as the
// layout placed it, and the key to the colours clear of it, in the strip's middle where there is
// room: its title, the value at the ramp's left end, the colour ramp from 0 (left) to the largest
// value (right) in the colours the water's edge takes, and the largest value. Where a narrow chart
// leaves no room for both, the bar is shortened first, then the title gives way to a brief one,
// then the ramp takes a column every two hundredths.
struct KeyStrip
{
    std::optional<ScaleBar> scaleBar;
    PixelBox legend{};  // the key's box
    std::string title;  // "Time ≥ 0.5 m" or "Shore height", or the brief one where room is short
    std::string low;    // at the ramp's left: "0%", "0"
    std::string high;   // at its right: "100%", "0.87 m"
    double largest = 1; // the value the ramp's right end stands for
    ColourValue (*colour)(double largest, double value) = nullptr; // the water's edge's colours
    CoastPoint ramp{}; // the ramp's column for a value of 0, at its top
    int rampColumns = 0;
    friend bool operator==(const KeyStrip &, const KeyStrip &) = default;
};

inline constexpr int FullRampColumns = 101;
inline constexpr int NarrowRampColumns = 51;
inline constexpr int RampHeight = 8;

// The unit the chart writes a shore height in on the swell view's key.
inline constexpr const char *ShoreHeightUnit = "m";

// The exposure view's key for a threshold given as its text ("0.5") in the climate's height unit
// ("m", or empty where the climate names none): the share of the time from 0% to 100%.
KeyStrip LayOutExposureStrip(const ChartLayout &chart, TCanvas &canvas,
                             const std::string &threshold, const std::string &unit);

// The swell view's key: the shore height from 0 to the largest, in ShoreHeightUnit, in the coast's
// own colours for its heights.
KeyStrip LayOutSwellStrip(const ChartLayout &chart, TCanvas &canvas, double largest);

// The largest shore height as the key writes it: to the centimetre, with the edit boxes' decimal
// separator, and its unit ("0.87 m").
std::string KeyHeightText(double height);

// The share of the ramp a column stands for, 0 to 1; the value it stands for; and its colour.
double RampShare(const KeyStrip &strip, int column);
double RampValue(const KeyStrip &strip, int column);
ColourValue RampColour(const KeyStrip &strip, int column);

// The strip rubbed out and drawn again: with its key, or with the layout's own scale bar alone,
// as the built-in coast's chart has it.
void DrawKeyStrip(TCanvas &canvas, const ChartLayout &chart, const KeyStrip &strip);
void DrawPlainStrip(TCanvas &canvas, const ChartLayout &chart);
