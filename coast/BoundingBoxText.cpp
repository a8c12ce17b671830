#include "BoundingBoxText.h"

#include "BoundingBox.h"
#include "NumberReading.h"

#include <vector>

bool ReadBoundingBox(std::string_view option, std::string_view text, std::array<double, 4> &box,
                     std::string &error)
{
    const std::string given = std::string(option) + ": '" + std::string(text) + "'";
    std::vector<std::string_view> parts;
    for (std::size_t start = 0;;) {
        const std::size_t comma = text.find(',', start);
        parts.push_back(text.substr(start, comma - start));
        if (comma == std::string_view::npos)
            break;
        start = comma + 1;
    }
    if (parts.size() != 4) {
        error = given + " is not W,S,E,N in degrees";
        return false;
    }
    std::array<double, 4> read{};
    for (std::size_t i = 0; i < 4; ++i) {
        const std::string why = ReadNumber(option, parts[i], {-360, 360}, read[i]);
        if (!why.empty()) {
            error = given + " is not W,S,E,N in degrees (" + why + ")";
            return false;
        }
    }
    std::string fault;
    if (!NormaliseBoundingBox(read, fault)) {
        error = given + " holds no area: " + fault;
        return false;
    }
    box = read;
    return true;
}
