#pragma once
#include "WaveClimate.h"

#include <array>

// The directions of a wave climate as a rose: the share of its time the waves come from each
// 10-degree sector, sector k centred on k * 10 degrees true (sector 0 runs from 355 to 5).
inline constexpr int RoseSectors = 36;
using ClimateRose = std::array<double, RoseSectors>;

ClimateRose RoseOf(const WaveClimate &climate);
