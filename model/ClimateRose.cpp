#include "ClimateRose.h"

#include <cmath>

ClimateRose RoseOf(const WaveClimate &climate)
{
    constexpr double SectorWidth = 360.0 / RoseSectors;
    ClimateRose rose{};
    double total = 0;
    for (const ClimateRecord &record : climate.records) {
        const int sector = int(std::floor(record.direction / SectorWidth + 0.5)) % RoseSectors;
        rose[std::size_t(sector)] += record.weight;
        total += record.weight;
    }
    if (total > 0)
        for (double &share : rose)
            share /= total;
    return rose;
}
