#pragma once
#include <cstdint>

// A point in client-area pixels of the main window: origin top-left, y grows downwards.
struct CoastPoint
{
    std::int32_t x;
    std::int32_t y;
    friend bool operator==(const CoastPoint &, const CoastPoint &) = default;
};

// A colour as 0x00BBGGRR, red in the low byte.
using ColourValue = std::uint32_t;

inline constexpr int BeachPointCount = 32;
inline constexpr int SegmentCount = BeachPointCount - 1;
inline constexpr int CompassCentreSlot = 31;
// Where the swell arrow's hub stands on the chart.
inline constexpr CoastPoint CompassCentre = {90, 260};

// The model state: one set of process-wide variables, zero until the window is first shown.
extern CoastPoint BeachPoints[BeachPointCount];
extern CoastPoint SegmentMidpoints[BeachPointCount]; // slot 31 is CompassCentre
extern double SegmentAngles[SegmentCount];
extern double BeachBearings[SegmentCount];
extern double BearingOffsets[SegmentCount];
extern double ShoreHeights[SegmentCount];
extern double SwellDirection;
extern double SwellAngle;
extern double PreviousSwellAngle;
extern double MaxShoreHeight;
extern double SeaWaveHeight;
extern std::int32_t ChartOffsetY;

// Loads the coastline and works out each segment's midpoint, angle and beach bearing.
// Leaves the swell, height and result fields as they are.
void InitCoastModel();

// The screen angle of the swell arrow for a swell direction in degrees.
double SwellArrowAngle(double swellDirection);
