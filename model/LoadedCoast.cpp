#include "LoadedCoast.h"

#include "ShoreHeights.h"

void LoadedCoast::ResetTables()
{
    const std::size_t n = segments.size();
    beachBearings.resize(n);
    sheltered.assign(n, 0.0);
    bearingOffsets.assign(n, 0.0);
    shoreHeights.assign(n, 0.0);
    maxShoreHeight = 0;
}

void LoadedCoast::EvaluateShoreHeights(double swellDirection, double seaWaveHeight)
{
    maxShoreHeight = ::EvaluateShoreHeights(beachBearings, sheltered, swellDirection, seaWaveHeight,
                                            bearingOffsets, shoreHeights);
}

void LoadedCoast::EvaluateDirection(double swellDirection)
{
    offsetCosines.resize(segments.size());
    EvaluateShoreCosines(beachBearings, sheltered, swellDirection, bearingOffsets, offsetCosines);
}

void LoadedCoast::EvaluateHeights(double seaWaveHeight)
{
    maxShoreHeight = ShoreHeightsFromCosines(offsetCosines, sheltered, seaWaveHeight, shoreHeights);
}
