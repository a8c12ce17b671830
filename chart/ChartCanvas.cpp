#include "CoastChart.h"

TCanvas *ChartCanvas = nullptr;
const ChartLayout *ShownChart = nullptr;
