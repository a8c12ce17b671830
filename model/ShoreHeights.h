#pragma once

// Works out BearingOffsets, ShoreHeights and MaxShoreHeight from SwellDirection,
// SeaWaveHeight and BeachBearings.
void EvaluateShoreHeights();
