#pragma once
#include "CoastGeometry.h"

#include <QString>
#include <string>
#include <vector>

// Helpers the coast file tests share.

// A file of the committed real test coasts.
inline std::string TestCoast(const char *name)
{
    return std::string(SWELL_TEST_COASTS) + "/" + name;
}

// Twice the signed area in square degrees, positive for an anticlockwise ring, worked out here
// apart from the reader's own arithmetic.
inline double RingArea(const std::vector<LonLat> &ring)
{
    double sum = 0;
    for (std::size_t i = 0; i + 1 < ring.size(); ++i)
        sum += (ring[i].lon - ring[0].lon) * (ring[i + 1].lat - ring[0].lat) -
               (ring[i + 1].lon - ring[0].lon) * (ring[i].lat - ring[0].lat);
    return sum;
}

// Everything the process writes on stderr while alive (GDAL must not print there).
class StderrCapture
{
  public:
    StderrCapture();
    ~StderrCapture();
    QString text();

  private:
    int saved = -1;
    int file = -1;
    std::string path;
};
