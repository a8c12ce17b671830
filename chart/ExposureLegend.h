#pragma once
#include "ChartLayout.h"

#include <optional>
#include <string>

class TCanvas;

// The strip at the chart area's foot, where no coast is drawn, as the exposure view has it: the
// scale bar at its left, as the layout placed it, and the key to the colours clear of it, in the
// strip's middle where there is room: its title, then the colour ramp from a share of 0 (left,
// "0%") to 1 (right, "100%") in the colours the water's edge takes. Where a narrow chart leaves
// no room for both, the bar is shortened first, then the title loses its first word, then the
// ramp takes a column every two hundredths.
struct ExposureStrip
{
    std::optional<ScaleBar> scaleBar;
    PixelBox legend{}; // the key's box
    std::string title; // "Time ≥ 0.5 m", or "≥ 0.5 m" where room is short
    CoastPoint ramp{}; // the ramp's column for a share of 0, at its top
    int rampColumns = 0;
    friend bool operator==(const ExposureStrip &, const ExposureStrip &) = default;
};

inline constexpr int FullRampColumns = 101;
inline constexpr int NarrowRampColumns = 51;
inline constexpr int RampHeight = 8;

// The strip for a threshold given as its text ("0.5"): the full key wherever it fits.
ExposureStrip LayOutExposureStrip(const ChartLayout &chart, TCanvas &canvas,
                                  const std::string &threshold);

// The share a column of the ramp stands for.
double RampShare(const ExposureStrip &strip, int column);

// The strip rubbed out and drawn again: as the exposure view has it, or with the layout's own
// scale bar alone, as the swell view has it.
void DrawExposureStrip(TCanvas &canvas, const ChartLayout &chart, const ExposureStrip &strip);
void DrawPlainStrip(TCanvas &canvas, const ChartLayout &chart);
