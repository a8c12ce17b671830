#include "CoastReader.h"
#include "BoundingBox.h"
#include "ChainTidy.h"
#include "GdalSession.h"
#include "GeoJsonBound.h"
#include "LayerChains.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <gdal_priv.h>
#include <memory>
#include <ogr_spatialref.h>
#include <ogrsf_frmts.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// About 160 MB of points: far beyond any coast worth charting, short of exhausting memory.
constexpr std::size_t vertexLimit = 10'000'000;

struct DatasetClose
{
    void operator()(GDALDataset *dataset) const { GDALClose(GDALDataset::ToHandle(dataset)); }
};
using DatasetPtr = std::unique_ptr<GDALDataset, DatasetClose>;

// The file is there, a plain file, not empty and readable; GDAL's virtual paths are its to judge.
bool CheckFile(const std::string &path, std::string &error)
{
    if (path.empty()) {
        error = "no coast file given";
        return false;
    }
    if (path.rfind("/vsi", 0) == 0)
        return true;
    struct stat info
    {
    };
    if (stat(path.c_str(), &info) != 0) {
        error = path + ": " + (errno == ENOENT ? "no such file" : std::strerror(errno));
        return false;
    }
    if (S_ISDIR(info.st_mode)) {
        error = path + ": is a directory, not a coast file";
        return false;
    }
    if (info.st_size == 0) {
        error = path + ": is empty";
        return false;
    }
    if (access(path.c_str(), R_OK) != 0) {
        error = path + ": cannot be read (" + std::strerror(errno) + ")";
        return false;
    }
    return true;
}

std::string LayerNames(GDALDataset &dataset)
{
    std::string names;
    const int count = dataset.GetLayerCount();
    for (int i = 0; i < count && i < 8; ++i)
        names += (i ? ", " : "") + std::string(dataset.GetLayer(i)->GetName());
    if (count > 8)
        names += ", ...";
    return names;
}

bool MentionsCoordinateSystem(const std::string &message)
{
    std::string lower = message;
    for (char &c : lower)
        c = char(std::tolower(static_cast<unsigned char>(c)));
    for (const char *word : {"proj", "crs", "srs", "coordinate", "spatial reference", "epsg"})
        if (lower.find(word) != std::string::npos)
            return true;
    return false;
}

bool IsPointLayer(OGRLayer &layer)
{
    const auto type = wkbFlatten(layer.GetGeomType());
    return type == wkbPoint || type == wkbMultiPoint || type == wkbNone;
}

// The coordinate system the user named with --crs; false with one line when PROJ does not know it.
bool StatedSystem(const std::string &crs, OGRSpatialReference &system, std::string &error)
{
    if (system.SetFromUserInput(crs.c_str()) != OGRERR_NONE) {
        error =
            "--crs '" + crs + "': not a coordinate system GDAL knows (try EPSG:4326 or EPSG:2154)";
        return false;
    }
    return true;
}

// Sets up the reading of one layer's coordinate system; false with an error when it is unknown.
bool PrepareLonLat(OGRLayer &layer, const CoastReadOptions &options, GdalMessages &messages,
                   LayerReading &reading,
                   std::unique_ptr<OGRCoordinateTransformation> &transformation, std::string &error)
{
    const std::string &path = options.path;
    OGRSpatialReference stated;
    if (!options.crs.empty() && !StatedSystem(options.crs, stated, error))
        return false;
    const OGRSpatialReference *source = options.crs.empty() ? layer.GetSpatialRef() : &stated;
    // A file that names a coordinate system PROJ cannot find still opens, with none or a stand-in.
    if (options.crs.empty() && MentionsCoordinateSystem(messages.failure())) {
        error = path + ": unknown coordinate system (" + messages.failure() + ")";
        return false;
    }
    // What the features say later is theirs, not the next layer's coordinate system.
    messages.clear();
    // No coordinate system: lon/lat as GeoJSON has it, or coordinates the reading refuses as not
    // degrees with the advice to name the system.
    if (!source) {
        reading.systemStated = false;
        return true;
    }
    OGRSpatialReference wgs84;
    wgs84.SetWellKnownGeogCS("WGS84");
    wgs84.SetAxisMappingStrategy(OAMS_TRADITIONAL_GIS_ORDER);
    std::unique_ptr<OGRSpatialReference> own(source->Clone());
    own->SetAxisMappingStrategy(OAMS_TRADITIONAL_GIS_ORDER);
    reading.latitudeInY = own->IsGeographic();
    const char *sameAxes[] = {"IGNORE_DATA_AXIS_TO_SRS_AXIS_MAPPING=NO", nullptr};
    if (own->IsGeographic() && own->IsSame(&wgs84, sameAxes))
        return true;
    transformation.reset(OGRCreateCoordinateTransformation(own.get(), &wgs84));
    if (!transformation) {
        const char *name = own->GetName();
        error = path + ": unknown coordinate system" +
                (name && *name ? std::string(" (") + name + ")" : std::string());
        return false;
    }
    reading.toLonLat = transformation.get();
    return true;
}

bool ReadLayer(OGRLayer &layer, const CoastReadOptions &options, GdalMessages &messages,
               LayerChains &result, std::string &error)
{
    LayerReading reading;
    reading.fileName = options.path;
    reading.seaSide = options.seaSide;
    reading.vertexLimit = vertexLimit;
    reading.progress = options.progress;
    std::unique_ptr<OGRCoordinateTransformation> transformation;
    return PrepareLonLat(layer, options, messages, reading, transformation, error) &&
           ReadLayerChains(layer, reading, result, error);
}

std::string NoCoastError(const std::string &path, const LayerChains &result)
{
    switch (result.firstProblem) {
    case ChainProblem::SingleVertex:
        return path + ": the coast has a single vertex, too few to make a segment";
    case ChainProblem::SameVertex:
        return path + ": every vertex of the coast is the same point";
    case ChainProblem::Unrepairable:
        return path + ": its polygons are invalid and GDAL could not repair them";
    case ChainProblem::NestedTooDeep:
        return path + ": its geometry collections are nested too deep";
    case ChainProblem::NotLinework:
    case ChainProblem::None:
        break;
    }
    return path + (result.features ? ": no lines or polygons (only points or empty geometry)"
                                   : ": holds no features");
}

std::string BoxArgument(const std::array<double, 4> &b)
{
    char text[128];
    std::snprintf(text, sizeof text, "--bbox %.10g,%.10g,%.10g,%.10g", b[0], b[1], b[2], b[3]);
    return text;
}

bool CheckBox(std::array<double, 4> &b, std::string &error)
{
    const std::array<double, 4> given = b;
    std::string fault;
    if (!NormaliseBoundingBox(b, fault)) {
        error = BoxArgument(given) + ": " + fault;
        return false;
    }
    return true;
}

bool ReadInto(const CoastReadOptions &options, CoastGeometry &coast, std::string &error)
{
    std::array<double, 4> box{};
    if (options.bbox && !CheckBox(box = *options.bbox, error)) // refused before the long read
        return false;
    if (!CheckFile(options.path, error))
        return false;
    StartGdal();
    GdalMessages messages;
    const GeoJsonObjectBound bound(options.path, vertexLimit);
    DatasetPtr dataset(GDALDataset::Open(options.path.c_str(), GDAL_OF_VECTOR | GDAL_OF_READONLY));
    if (!dataset) {
        error = bound.TooLargeError(options.path, messages.failure());
        if (error.empty())
            error = options.path + ": not GIS data GDAL can read" +
                    (messages.failure().empty() ? std::string() : " (" + messages.failure() + ")");
        return false;
    }
    if (dataset->GetLayerCount() == 0) {
        error = options.path + ": holds no layers";
        return false;
    }
    LayerChains result;
    bool onlyPointLayers = true;
    if (!options.layer.empty()) {
        onlyPointLayers = false;
        OGRLayer *layer = dataset->GetLayerByName(options.layer.c_str());
        if (!layer) {
            error = options.path + ": no layer named \"" + options.layer +
                    "\" (its layers: " + LayerNames(*dataset) + ")";
            return false;
        }
        if (!ReadLayer(*layer, options, messages, result, error))
            return false;
    } else {
        // The first layer that gives any line or polygon.
        for (int i = 0; i < dataset->GetLayerCount() && result.chains.empty(); ++i) {
            OGRLayer *layer = dataset->GetLayer(i);
            if (IsPointLayer(*layer))
                continue;
            LayerChains candidate;
            if (!ReadLayer(*layer, options, messages, candidate, error))
                return false;
            if (!candidate.chains.empty() || result.features == 0)
                result = std::move(candidate);
            onlyPointLayers = false;
        }
    }
    if (result.chains.empty()) {
        error = onlyPointLayers ? options.path + ": no lines or polygons (only points)"
                                : NoCoastError(options.path, result);
        return false;
    }
    // One longitude range for the whole coast, so islands across the antimeridian stay beside it.
    const double reference = result.chains.front().points.front().lon;
    for (CoastChain &chain : result.chains)
        ShiftNear(chain.points, reference);
    coast.chains = std::move(result.chains);
    coast.skippedFeatures = int(result.skipped());
    coast.skippedReason = result.skippedReason();
    coast.name = std::filesystem::path(options.path).filename().string();
    // The box itself is kept by the caller (KeepTile), which knows how segments are measured.
    return true;
}

} // namespace

bool ReadCoast(const CoastReadOptions &options, CoastGeometry &coast, std::string &error)
{
    coast = CoastGeometry{};
    if (ReadInto(options, coast, error))
        return true;
    coast = CoastGeometry{};
    return false;
}
