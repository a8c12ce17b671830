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

// The cosine is kept unrounded and the product formed in extended precision before the one
// rounding to double.
inline long double UnroundedHeight(double offset, double seaWaveHeight)
{
    const long double cosine = std::cos(static_cast<long double>(OffsetRadians(offset)));
    return cosine * (seaWaveHeight * 0.5L);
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
        if (sheltered[i] >= 1.0) {
            heights[i] = 0.0;
        } else {
            const long double height = UnroundedHeight(offsets[i], seaWaveHeight);
            heights[i] = sheltered[i] <= 0.0 ? static_cast<double>(height)
                                             : static_cast<double>(height * (1.0L - sheltered[i]));
        }
        KeepLargest(largest, heights[i]);
    }
    return largest;
}
