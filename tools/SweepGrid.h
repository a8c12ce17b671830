#pragma once
#include "CoastModel.h"
#include "Unit1Layout.h"

#include <array>
#include <ostream>
#include <vector>

// The swell directions the window's direction slider can stand at, one degree apart.
inline constexpr int LowestSweepDirection = WindDirectionSlider.Min;
inline constexpr int HighestSweepDirection = WindDirectionSlider.Max;
inline constexpr int SweepDirectionCount = HighestSweepDirection - LowestSweepDirection + 1;

// The model's results for one slider direction.
struct SweepRow
{
    int direction = 0;
    double maxShoreHeight = 0;
    std::array<double, SegmentCount> shoreHeights{};
};

// Evaluates the model at every slider direction for one wave height at sea, in ascending order
// of direction. Leaves the model state as the last direction left it.
std::vector<SweepRow> EvaluateSweep(double seaWaveHeight);

// Writes the header `direction,max,s0,...,s30` and one CSV row per direction, each height in its
// shortest exact text.
void WriteSweepCsv(const std::vector<SweepRow> &rows, std::ostream &out);
