#include "CoastModel.h"

#include "ExtendedPrecision.h"

#include <cmath>

CoastPoint BeachPoints[BeachPointCount];
CoastPoint SegmentMidpoints[BeachPointCount];
double SegmentAngles[SegmentCount];
double BeachBearings[SegmentCount];
double BearingOffsets[SegmentCount];
double ShoreHeights[SegmentCount];
double SwellDirection;
double SwellAngle;
double PreviousSwellAngle;
double MaxShoreHeight;
double SeaWaveHeight;
std::int32_t ChartOffsetY;

namespace {

// The coastline, north to south, with the sea on the left of the chart.
constexpr CoastPoint Coastline[BeachPointCount] = {
    {60, 0},    {65, 3},    {92, 36},   {103, 38},  {114, 50},  {172, 140}, {171, 145}, {178, 147},
    {196, 173}, {211, 197}, {224, 219}, {237, 248}, {240, 265}, {244, 276}, {252, 308}, {256, 311},
    {264, 341}, {275, 391}, {278, 414}, {281, 426}, {283, 456}, {277, 471}, {270, 472}, {260, 480},
    {263, 492}, {264, 502}, {273, 512}, {279, 526}, {282, 557}, {284, 561}, {282, 570}, {285, 575},
};

constexpr std::int32_t CoastChartOffsetY = 20;

} // namespace

void InitCoastModel()
{
    for (int i = 0; i < BeachPointCount; ++i)
        BeachPoints[i] = Coastline[i];

    for (int i = 0; i < SegmentCount; ++i) {
        const CoastPoint a = BeachPoints[i];
        const CoastPoint b = BeachPoints[i + 1];
        SegmentMidpoints[i] = {(a.x + b.x) / 2, (a.y + b.y) / 2};
        SegmentAngles[i] =
            std::atan2(static_cast<double>(b.y - a.y), static_cast<double>(b.x - a.x));
        // The beach faces the right-hand normal of the walk from a to b; the product is kept in
        // extended precision so the stored bearing carries its last bit.
        BeachBearings[i] = static_cast<double>(SegmentAngles[i] * RadiansToDegrees + 180.0L);
    }

    SegmentMidpoints[CompassCentreSlot] = CompassCentre;
    ChartOffsetY = CoastChartOffsetY;
}

double SwellArrowAngle(double swellDirection)
{
    return static_cast<double>((360.0L - swellDirection + 180.0L) * DegreesToRadians);
}
