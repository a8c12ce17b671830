#include "LayerChains.h"

#include <memory>
#include <ogr_spatialref.h>
#include <ogrsf_frmts.h>

namespace {

std::size_t VertexCount(const std::vector<CoastChain> &chains, std::size_t from)
{
    std::size_t count = 0;
    for (std::size_t i = from; i < chains.size(); ++i)
        count += chains[i].points.size();
    return count;
}

const char *Describe(ChainProblem problem, bool plural)
{
    switch (problem) {
    case ChainProblem::NotLinework:
        return plural ? "are neither lines nor polygons" : "is neither a line nor a polygon";
    case ChainProblem::SingleVertex:
        return plural ? "have a single vertex" : "has a single vertex";
    case ChainProblem::SameVertex:
        return plural ? "have every vertex the same" : "has every vertex the same";
    case ChainProblem::Unrepairable:
        return plural ? "are invalid polygons GDAL could not repair"
                      : "is an invalid polygon GDAL could not repair";
    case ChainProblem::NestedTooDeep:
        return plural ? "are collections nested too deep" : "is a collection nested too deep";
    case ChainProblem::None:
        break;
    }
    return "";
}

} // namespace

std::size_t LayerChains::skipped() const
{
    std::size_t sum = 0;
    for (std::size_t count : problems)
        sum += count;
    return sum;
}

std::string LayerChains::skippedReason() const
{
    std::string reason;
    for (std::size_t i = 1; i < problems.size(); ++i) {
        if (!problems[i])
            continue;
        if (!reason.empty())
            reason += ", ";
        reason += std::to_string(problems[i]) + " " + Describe(ChainProblem(i), problems[i] > 1);
    }
    return reason;
}

bool ReadLayerChains(OGRLayer &layer, const LayerReading &reading, LayerChains &result,
                     std::string &error)
{
    layer.ResetReading();
    const GIntBig total = reading.progress ? layer.GetFeatureCount(FALSE) : -1;
    std::size_t vertices = VertexCount(result.chains, 0);
    int lastPercent = -1;
    for (OGRFeatureUniquePtr feature(layer.GetNextFeature()); feature;
         feature.reset(layer.GetNextFeature())) {
        const std::size_t number = ++result.features;
        const std::string where = reading.fileName + ": feature " + std::to_string(number) + " ";
        ChainProblem problem = ChainProblem::NotLinework;
        if (OGRGeometry *geometry = feature->GetGeometryRef(); geometry && !geometry->IsEmpty()) {
            switch (CheckCoordinates(*geometry, reading.latitudeInY)) {
            case CoordinateFault::NotFinite:
                error = where + "has a coordinate that is not a finite number";
                return false;
            case CoordinateFault::LatitudeBeyond90:
                error = reading.systemStated
                            ? where + "has a latitude beyond 90 degrees north or south"
                            : reading.fileName +
                                  ": no coordinate system, and the coordinates are not degrees: "
                                  "add the .prj, or say the system with --crs (such as --crs "
                                  "EPSG:2154)";
                return false;
            case CoordinateFault::None:
                break;
            }
            if (reading.toLonLat && geometry->transform(reading.toLonLat) != OGRERR_NONE) {
                error = where + "cannot be transformed to longitude and latitude";
                return false;
            }
            if (reading.toLonLat && CheckCoordinates(*geometry, true) != CoordinateFault::None) {
                error = where + "lies outside the globe once transformed to longitude and latitude";
                return false;
            }
            const std::size_t before = result.chains.size();
            problem = ChainsFromGeometry(*geometry, reading.seaSide, result.chains);
            vertices += VertexCount(result.chains, before);
            if (vertices > reading.vertexLimit) {
                error = reading.fileName + ": more than " + std::to_string(reading.vertexLimit) +
                        " vertices, too large a coast to read";
                return false;
            }
        }
        if (problem != ChainProblem::None) {
            ++result.problems[std::size_t(problem)];
            if (result.firstProblem == ChainProblem::None)
                result.firstProblem = problem;
        }
        if (total > 0) {
            const int percent = int(100 * double(number) / double(total));
            if (percent != lastPercent) {
                lastPercent = percent;
                if (!reading.progress(std::min(1.0, double(number) / double(total)))) {
                    error = reading.fileName + ": reading stopped";
                    return false;
                }
            }
        }
    }
    return true;
}
