#include "SwellWindows.h"

#include <vector>

namespace {

std::string RangeText(int first, int last)
{
    return first == last ? std::to_string(first)
                         : std::to_string(first) + '-' + std::to_string(last);
}

} // namespace

std::string OpenRangesText(const OpenDirections &open)
{
    if (open.all())
        return "0-359";
    std::vector<std::pair<int, int>> ranges;
    for (int d = 0; d < 360; ++d) {
        if (!open[d])
            continue;
        if (!ranges.empty() && ranges.back().second == d - 1)
            ranges.back().second = d;
        else
            ranges.emplace_back(d, d);
    }
    // A range ending at 359 and one starting at 0 are one range across north.
    if (ranges.size() > 1 && ranges.front().first == 0 && ranges.back().second == 359) {
        ranges.front().first = ranges.back().first;
        ranges.pop_back();
    }
    std::string text;
    for (const auto &[first, last] : ranges)
        text += (text.empty() ? "" : ";") + RangeText(first, last);
    return text;
}
