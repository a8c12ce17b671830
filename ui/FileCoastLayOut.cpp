#include "FileCoastLayOut.h"

#include "BoxOutline.h"

#include <vector>

CoastLayOut FileCoastLayOut(const LoadedCoast &coast,
                            const std::optional<std::array<double, 4>> &box)
{
    if (!box)
        return FitCoast;
    // The box on the map the coast is charted on (ChartedFileCoast chooses the same).
    return [outline = BoxOutline(ChooseMapPlane(coast), *box)](const ChartedCoast &charted,
                                                               PixelBox chartArea) {
        return LayOutShowing(charted, outline, chartArea);
    };
}
