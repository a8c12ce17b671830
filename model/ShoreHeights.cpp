#include "ShoreHeights.h"

#include "CoastModel.h"

#include <cmath>
#include <cstddef>
#include <numbers>

namespace {

// Degrees to radians in two stages, each rounded to double: the roundings decide the last bit of
// some heights, and the colour ramp truncates heights, so they are part of the result.
double OffsetRadians(double offsetDegrees)
{
    constexpr long double OneEightieth = 0.0125L;
    constexpr long double FourNinths = 4.0L / 9.0L;
    const auto scaled = static_cast<double>(
        offsetDegrees * static_cast<long double>(std::numbers::pi) * OneEightieth);
    return static_cast<double>(scaled * FourNinths);
}

inline long double UnroundedCosine(double offset)
{
    return std::cos(static_cast<long double>(OffsetRadians(offset)));
}

// The cosine is kept unrounded and the product formed in extended precision before the one
// rounding to double.
inline long double UnroundedHeight(double offset, double seaWaveHeight)
{
    return UnroundedCosine(offset) * (seaWaveHeight * 0.5L);
}

// A beach's height with shelter, from its unrounded cosine: an open segment's is bit for bit the
// unsheltered one; a fully sheltered one's is 0.
inline double ShelteredHeight(long double cosine, double sheltered, double seaWaveHeight)
{
    if (sheltered >= 1.0)
        return 0.0;
    const long double height = cosine * (seaWaveHeight * 0.5L);
    return sheltered <= 0.0 ? static_cast<double>(height)
                            : static_cast<double>(height * (1.0L - sheltered));
}

// Written as "not >=" so that a later segment takes over only when strictly higher.
inline void KeepLargest(double &largest, double height)
{
    if (!(largest >= height))
        largest = height;
}

} // namespace

void EvaluateShoreHeights()
{
    MaxShoreHeight = EvaluateShoreHeights(BeachBearings, SwellDirection, SeaWaveHeight,
                                          BearingOffsets, ShoreHeights);
}

double EvaluateShoreHeights(std::span<const double> bearings, double swellDirection,
                            double seaWaveHeight, std::span<double> offsets,
                            std::span<double> heights)
{
    double largest = 0.0;
    for (std::size_t i = 0; i < bearings.size(); ++i) {
        offsets[i] = swellDirection - bearings[i];
        heights[i] = static_cast<double>(UnroundedHeight(offsets[i], seaWaveHeight));
        KeepLargest(largest, heights[i]);
    }
    return largest;
}

double EvaluateShoreHeights(std::span<const double> bearings, std::span<const double> sheltered,
                            double swellDirection, double seaWaveHeight, std::span<double> offsets,
                            std::span<double> heights)
{
    double largest = 0.0;
    for (std::size_t i = 0; i < bearings.size(); ++i) {
        offsets[i] = swellDirection - bearings[i];
        // A fully sheltered beach needs no cosine: on a long coast that is often half of them,
        // and the extended-precision cosine is most of the evaluation's cost.
        const long double cosine = sheltered[i] >= 1.0 ? 0.0L : UnroundedCosine(offsets[i]);
        heights[i] = ShelteredHeight(cosine, sheltered[i], seaWaveHeight);
        KeepLargest(largest, heights[i]);
    }
    return largest;
}

void EvaluateShoreCosines(std::span<const double> bearings, std::span<const double> sheltered,
                          double swellDirection, std::span<double> offsets,
                          std::span<long double> cosines)
{
    for (std::size_t i = 0; i < bearings.size(); ++i) {
        offsets[i] = swellDirection - bearings[i];
        cosines[i] = sheltered[i] >= 1.0 ? 0.0L : UnroundedCosine(offsets[i]);
    }
}

double ShoreHeightsFromCosines(std::span<const long double> cosines,
                               std::span<const double> sheltered, double seaWaveHeight,
                               std::span<double> heights)
{
    double largest = 0.0;
    for (std::size_t i = 0; i < cosines.size(); ++i) {
        heights[i] = ShelteredHeight(cosines[i], sheltered[i], seaWaveHeight);
        KeepLargest(largest, heights[i]);
    }
    return largest;
}
