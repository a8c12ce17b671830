#include "BeachSwellWindow.h"

#include "ShoreHeights.h"

#include <cmath>
#include <span>

BeachWindow SwellWindowOf(const LoadedCoast &coast, const CoastShelter &shelter,
                          std::size_t segment, double seaWaveHeight)
{
    BeachWindow window;
    window.bearing = coast.beachBearings[segment];
    const std::span bearing(&coast.beachBearings[segment], 1);
    for (int direction = 0; direction < 360; ++direction) {
        const double sheltered = shelter.ShareFor(segment, direction);
        double offset = 0;
        long double cosine = 0;
        EvaluateShoreCosines(bearing, std::span(&sheltered, 1), direction, std::span(&offset, 1),
                             std::span(&cosine, 1));
        ShoreHeightsFromCosines(std::span(&cosine, 1), std::span(&sheltered, 1), seaWaveHeight,
                                std::span(&window.shoreHeights[std::size_t(direction)], 1));
        window.facing[std::size_t(direction)] =
            std::fabs(std::remainder(direction - window.bearing, 360.0)) <= 90.0;
    }
    return window;
}
