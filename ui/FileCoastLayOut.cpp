#include "FileCoastLayOut.h"

#include "BoxOutline.h"

#include <vector>

CoastLayOut FileCoastLayOut(const LoadedCoast &coast,
                            const std::optional<std::array<double, 4>> &box)
{
    if (!box)
        return FitCoast;
    return [outline = BoxOutline(coast.centre, *box)](const ChartedCoast &charted,
                                                      PixelBox chartArea) {
        return LayOutShowing(charted, outline, chartArea);
    };
}
