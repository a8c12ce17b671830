#pragma once
#include <cstddef>
#include <string>

// GDAL's GeoJSON driver parses each feature whole before handing it on, and refuses one whose
// parse it counts past OGR_GEOJSON_MAX_OBJ_SIZE megabytes: by default 200, some 1.2 million
// vertices, far short of the vertices the reader allows. While alive, and when GDAL would read
// the file with that driver, the bound is raised to what the reader's vertex limit takes, on
// this thread alone, unless the user has set one.
class GeoJsonObjectBound
{
  public:
    GeoJsonObjectBound(const std::string &path, std::size_t vertexLimit);
    ~GeoJsonObjectBound();
    GeoJsonObjectBound(const GeoJsonObjectBound &) = delete;
    GeoJsonObjectBound &operator=(const GeoJsonObjectBound &) = delete;

    // When GDAL's failure is its refusal of a feature too large, the one line to show for it;
    // empty otherwise.
    std::string TooLargeError(const std::string &path, const std::string &failure) const;

  private:
    std::size_t vertexLimit;
    bool raised = false;
};
