#include "CoastArguments.h"

#include "NumberArgument.h"

#include <vector>

namespace {

constexpr double HalfWayRoundKm = 20000;
constexpr double WidestSpread = 90;

bool ReadNumber(std::string_view option, std::string_view text, double lowest, double highest,
                double &value, std::string &error)
{
    const NumberArgument number = ReadNumberArgument(option, text, lowest, highest);
    if (!number.error.empty()) {
        error = number.error;
        return false;
    }
    value = number.value;
    return true;
}

} // namespace

bool ReadBboxArgument(std::string_view text, std::array<double, 4> &box, std::string &error)
{
    const std::string shape = "--bbox: '" + std::string(text) + "' is not W,S,E,N in degrees";
    std::vector<std::string_view> parts;
    for (std::size_t start = 0;;) {
        const std::size_t comma = text.find(',', start);
        parts.push_back(text.substr(start, comma - start));
        if (comma == std::string_view::npos)
            break;
        start = comma + 1;
    }
    if (parts.size() != 4) {
        error = shape;
        return false;
    }
    static constexpr std::array<double, 4> Lowest{-360, -90, -360, -90};
    static constexpr std::array<double, 4> Highest{360, 90, 360, 90};
    for (std::size_t i = 0; i < 4; ++i) {
        std::string why;
        if (!ReadNumber("--bbox", parts[i], Lowest[i], Highest[i], box[i], why)) {
            error = shape + " (" + why + ")";
            return false;
        }
    }
    if (!(box[0] < box[2]) || !(box[1] < box[3])) {
        error = "--bbox: '" + std::string(text) +
                "' holds no area (west must be below east and south below north)";
        return false;
    }
    return true;
}

bool ReadSeaSideArgument(std::string_view text, SeaSide &side, std::string &error)
{
    if (text == "right")
        side = SeaSide::Right;
    else if (text == "left")
        side = SeaSide::Left;
    else {
        error = "--sea-side: '" + std::string(text) + "' is neither left nor right";
        return false;
    }
    return true;
}

bool ReadFetchArgument(std::string_view text, double &km, std::string &error)
{
    return ReadNumber("--fetch", text, 0, HalfWayRoundKm, km, error);
}

bool ReadSpreadArgument(std::string_view text, double &degrees, std::string &error)
{
    return ReadNumber("--spread", text, 0, WidestSpread, degrees, error);
}
