#include "CoastChart.h"

TCanvas *ChartCanvas = nullptr;
