#include "CoastOptionText.h"

#include "NumberReading.h"

#include <vector>

namespace {

constexpr double HalfWayRoundKm = 20000;
constexpr double WidestSpread = 90;

bool ReadNumberIn(std::string_view option, std::string_view text, double lowest, double highest,
                  double &value, std::string &error)
{
    error = ReadNumber(option, text, {lowest, highest}, value);
    return error.empty();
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
        if (!ReadNumberIn("--bbox", parts[i], Lowest[i], Highest[i], box[i], why)) {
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
    return ReadNumberIn("--fetch", text, 0, HalfWayRoundKm, km, error);
}

bool ReadSpreadArgument(std::string_view text, double &degrees, std::string &error)
{
    return ReadNumberIn("--spread", text, 0, WidestSpread, degrees, error);
}

bool ReadCoastOption(std::string_view name, std::string_view text, CoastOptions &options,
                     std::string &error)
{
    if (name == "--layer") {
        if (text.empty()) {
            error = "--layer: needs a layer name";
            return false;
        }
        options.read.layer = text;
        return true;
    }
    if (name == "--bbox") {
        std::array<double, 4> box{};
        if (!ReadBboxArgument(text, box, error))
            return false;
        options.read.bbox = box;
        return true;
    }
    if (name == "--sea-side")
        return ReadSeaSideArgument(text, options.read.seaSide, error);
    if (name == "--fetch") {
        if (!ReadFetchArgument(text, options.shelter.fetchKm, error))
            return false;
        // Land that far outside a bounding box can still shelter a beach inside it.
        options.read.reachKm = options.shelter.fetchKm;
        return true;
    }
    if (name == "--spread")
        return ReadSpreadArgument(text, options.shelter.spreadDegrees, error);
    error = std::string(name) + ": not a coast option";
    return false;
}
