#pragma once
#include "CoastModel.h"

// Where a coastline vertex or midpoint lands on the chart: the coast is drawn ChartOffsetY
// pixels lower than its table, clear of the window's top edge.
inline CoastPoint OnChart(const CoastPoint &point)
{
    return {point.x, point.y + ChartOffsetY};
}
