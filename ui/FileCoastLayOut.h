#pragma once
#include "ChartLayout.h"
#include "LayeredChart.h"
#include "LoadedCoast.h"

#include <array>
#include <functional>
#include <optional>

// How the window lays out a coast read from a file: fitted whole in the chart area, or, given a
// box of the Earth (west, south, east, north in degrees, as NormaliseBoundingBox gives it),
// through the largest view north up that shows the box on the coast's map. The window and the
// table both take it, so the table's pixels are the window's. The coast must outlive what it
// gives.
CoastLayOut FileCoastLayOut(const LoadedCoast &coast,
                            const std::optional<std::array<double, 4>> &box);
