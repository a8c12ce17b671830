#pragma once
#include "ChartView.h"

// Where a coast read from a file is drawn on the window: left of the picture and above the
// "Maximum Wave Height On Shore" label, from the window's layout.
PixelBox WindowChartArea();
