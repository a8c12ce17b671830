/*
 * Turns a loaded coast into the caption and slider settings the form applies, its thumb placed
 * from beach bearings and segment lengths.
 */
#include "CoastOnScreen.h"

#include "DirectionRange.h"

#include <vector>

std::string FileName(const std::string &path)
{
    const std::size_t slash = path.find_last_of('/');
    // Without a slash the whole string is the name; "maps/bay.shp" gives "bay.shp".
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

CoastOnScreen FileCoastOnScreen(const LoadedCoast &coast, const std::string &path)
{
    std::vector<double> lengths;
    lengths.reserve(coast.size());
    for (const LoadedSegment &segment : coast.segments)
        lengths.push_back(segment.length);
    return {std::string(WindowCaption) + " \u2014 " + FileName(path),
            {.Min = EveryDirection.min,
             .Max = EveryDirection.max,
             .Position = CoastFacing(coast.beachBearings, lengths)},
            OpeningSeaHeight,
            true};
}
