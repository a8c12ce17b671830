#include "GeoJsonBound.h"

#include <cpl_conv.h>
#include <gdal.h>

#include <cstring>

namespace {

constexpr const char *option = "OGR_GEOJSON_MAX_OBJ_SIZE";

// GDAL counts the memory json-c takes for the parsed feature, not its text: with json-c 0.16
// (Debian 12's) 176 bytes a vertex of x and y, 224 with a height, whatever the digits. Its real
// allocations run to about three times that count. So the bound lets a feature of 10 million
// vertices, with heights or not, parse in some 5 to 7 GB, and a hostile file of one huge object
// makes GDAL stop there and refuse, where no bound at all (0) would let it take whatever memory
// the file asks for. Past the bound the reader's own refusal stands in for GDAL's hint.
constexpr std::size_t countedBytesPerVertex = 224;

} // namespace

GeoJsonObjectBound::GeoJsonObjectBound(const std::string &path, std::size_t vertexLimit)
    : vertexLimit(vertexLimit)
{
    if (CPLGetConfigOption(option, nullptr))
        return;
    // GeoJSONSeq reads the same option as a size of text, which parses to many times more.
    GDALDriverH driver = GDALIdentifyDriverEx(path.c_str(), GDAL_OF_VECTOR, nullptr, nullptr);
    if (!driver || std::strcmp(GDALGetDriverShortName(driver), "GeoJSON") != 0)
        return;
    const std::size_t megabytes = (vertexLimit * countedBytesPerVertex + (1 << 20) - 1) >> 20;
    CPLSetThreadLocalConfigOption(option, std::to_string(megabytes).c_str());
    raised = true;
}

GeoJsonObjectBound::~GeoJsonObjectBound()
{
    if (raised)
        CPLSetThreadLocalConfigOption(option, nullptr);
}

std::string GeoJsonObjectBound::TooLargeError(const std::string &path,
                                              const std::string &failure) const
{
    if (failure.find(option) == std::string::npos)
        return {};
    if (raised)
        return path + ": a feature the size of more than " + std::to_string(vertexLimit) +
               " vertices, too large a coast to read";
    if (const char *value = CPLGetConfigOption(option, nullptr))
        return path + ": a feature too large for GDAL to read with " + option + "=" + value +
               " (megabytes)";
    return path + ": a feature too large for GDAL to read within its default " + option;
}
