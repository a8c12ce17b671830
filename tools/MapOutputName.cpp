#include "MapOutputName.h"

#include "CoastMapPicture.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <filesystem>
#include <string_view>

namespace {

constexpr std::array<std::string_view, 4> LineFormats{".geojson", ".gpkg", ".kml", ".shp"};

std::string LowercaseExtension(const std::string &output)
{
    std::string extension = std::filesystem::path(output).extension().string();
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return extension;
}

} // namespace

std::string MapOutputFault(const std::string &output)
{
    const std::string extension = LowercaseExtension(output);
    if (NamesPicture(output) ||
        std::find(LineFormats.begin(), LineFormats.end(), extension) != LineFormats.end())
        return {};
    return output + ": unknown output format \"" + extension +
           "\" (use .geojson, .gpkg, .kml or .shp for lines, .png, .jpg or .jpeg for a picture)";
}
