#pragma once
#include "CoastModel.h"

#include <algorithm>
#include <iterator>

// Puts the model state back to how the program starts: every number 0, every point (0, 0).
inline void ResetModelState()
{
    std::fill(std::begin(BeachPoints), std::end(BeachPoints), CoastPoint{});
    std::fill(std::begin(SegmentMidpoints), std::end(SegmentMidpoints), CoastPoint{});
    std::fill(std::begin(SegmentAngles), std::end(SegmentAngles), 0.0);
    std::fill(std::begin(BeachBearings), std::end(BeachBearings), 0.0);
    std::fill(std::begin(BearingOffsets), std::end(BearingOffsets), 0.0);
    std::fill(std::begin(ShoreHeights), std::end(ShoreHeights), 0.0);
    SwellDirection = 0;
    SwellAngle = 0;
    PreviousSwellAngle = 0;
    MaxShoreHeight = 0;
    SeaWaveHeight = 0;
    ChartOffsetY = 0;
}
