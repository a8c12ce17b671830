#include "ShoreHeights.h"

#include "CoastModel.h"
#include "ExtendedPrecision.h"

#include <cmath>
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

} // namespace

void EvaluateShoreHeights()
{
    MaxShoreHeight = 0.0;
    for (int i = 0; i < SegmentCount; ++i) {
        BearingOffsets[i] = SwellDirection - BeachBearings[i];
        const long double cosine =
            std::cos(static_cast<long double>(OffsetRadians(BearingOffsets[i])));
        ShoreHeights[i] = static_cast<double>(cosine * (SeaWaveHeight * 0.5L));
        // Written as "not >=" so that a later segment takes over only when strictly higher.
        if (!(MaxShoreHeight >= ShoreHeights[i]))
            MaxShoreHeight = ShoreHeights[i];
    }
}
