#pragma once
#include "CoastGeometry.h"
#include "FeatureChains.h"

#include <array>
#include <functional>
#include <string>
#include <vector>

class OGRLayer;
class OGRCoordinateTransformation;

// How to read a layer's features.
struct LayerReading
{
    std::string fileName;                            // for error lines
    OGRCoordinateTransformation *toLonLat = nullptr; // nullptr: already WGS84 lon/lat
    bool latitudeInY = true;                         // the file's own y is a latitude
    bool systemStated = true; // false: neither the file nor the user names its coordinate system
    SeaSide seaSide = SeaSide::Right;
    std::size_t vertexLimit = 0;          // a hostile file stops here
    std::function<bool(double)> progress; // false: stop reading
};

// What a layer gave: the chains, and how many features made none and why.
struct LayerChains
{
    std::vector<CoastChain> chains;
    std::size_t features = 0;
    std::array<std::size_t, 6> problems{}; // indexed by ChainProblem
    ChainProblem firstProblem = ChainProblem::None;

    std::size_t skipped() const;
    // "2 are points, 1 is an invalid polygon GDAL could not repair"
    std::string skippedReason() const;
};

// Reads every feature of the layer. Returns false with one line in error when a feature's
// coordinates are not numbers, not latitudes, cannot be transformed, or the coast is too large.
bool ReadLayerChains(OGRLayer &layer, const LayerReading &reading, LayerChains &result,
                     std::string &error);
