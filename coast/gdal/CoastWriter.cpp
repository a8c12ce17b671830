#include "CoastWriter.h"
#include "AtomicOutput.h"
#include "GdalSession.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <gdal_priv.h>
#include <memory>
#include <ogr_spatialref.h>
#include <ogrsf_frmts.h>
#include <unistd.h>

namespace {

struct Format
{
    const char *extension;
    const char *driver;
    std::vector<std::string> companions; // files the driver writes beside the named one
};

const Format *FormatOf(const std::string &extension)
{
    static const Format formats[] = {
        {".geojson", "GeoJSON", {}},
        {".gpkg", "GPKG", {}},
        {".kml", "LIBKML", {}},
        {".shp", "ESRI Shapefile", {".shx", ".dbf", ".prj", ".cpg"}},
    };
    for (const Format &format : formats)
        if (extension == format.extension)
            return &format;
    return nullptr;
}

std::string Lowercase(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    return text;
}

// The folder can take a new file.
bool CheckFolder(const std::string &path, std::string &error)
{
    std::error_code ec;
    if (std::filesystem::is_directory(path, ec)) {
        error = path + ": is a directory";
        return false;
    }
    std::filesystem::path folder = std::filesystem::path(path).parent_path();
    if (folder.empty())
        folder = ".";
    if (access(folder.c_str(), W_OK) != 0) {
        error = path + ": cannot write (" + std::strerror(errno) + ")";
        return false;
    }
    return true;
}

// The metadata as one line of text, for formats that keep a description and nothing more.
std::string MetadataText(const CoastExport &data)
{
    std::string text;
    for (const auto &[key, value] : data.metadata)
        text += (text.empty() ? "" : "; ") + key + " = " + value;
    return text;
}

// GeoJSON keeps foreign members of the feature collection, read back as the layer's native data.
std::string NativeData(const CoastExport &data)
{
    auto quoted = [](const std::string &text) {
        std::string out = "\"";
        for (char c : text) {
            if (c == '"' || c == '\\')
                out += '\\';
            if (static_cast<unsigned char>(c) < 0x20) {
                char escape[8];
                std::snprintf(escape, sizeof escape, "\\u%04x", c);
                out += escape;
                continue;
            }
            out += c;
        }
        return out + "\"";
    };
    std::string json = "{ ";
    for (std::size_t i = 0; i < data.metadata.size(); ++i)
        json += (i ? ", " : "") + quoted(data.metadata[i].first) + ": " +
                quoted(data.metadata[i].second);
    return json + " }";
}

std::string PenStyle(std::uint32_t colour)
{
    char text[48];
    std::snprintf(text, sizeof text, "PEN(c:#%02x%02x%02x,w:4px)", colour & 0xFF,
                  (colour >> 8) & 0xFF, (colour >> 16) & 0xFF);
    return text;
}

OGRFieldType FieldType(const std::variant<std::int64_t, double, std::string> &value)
{
    if (std::holds_alternative<std::int64_t>(value))
        return OFTInteger64;
    return std::holds_alternative<double>(value) ? OFTReal : OFTString;
}

struct DatasetClose
{
    void operator()(GDALDataset *dataset) const { GDALClose(GDALDataset::ToHandle(dataset)); }
};

bool WriteDataset(const CoastExport &data, const Format &format, const std::string &target,
                  GdalMessages &messages, std::string &failure)
{
    GDALDriver *driver = GetGDALDriverManager()->GetDriverByName(format.driver);
    const bool kml = std::string(format.extension) == ".kml";
    if (!driver && kml)
        driver = GetGDALDriverManager()->GetDriverByName("KML");
    if (!driver) {
        failure = std::string("this GDAL has no ") + format.driver + " driver";
        return false;
    }
    std::unique_ptr<GDALDataset, DatasetClose> dataset(
        driver->Create(target.c_str(), 0, 0, 0, GDT_Unknown, nullptr));
    if (!dataset) {
        failure = messages.failure();
        return false;
    }
    OGRSpatialReference wgs84;
    wgs84.SetWellKnownGeogCS("WGS84");
    wgs84.SetAxisMappingStrategy(OAMS_TRADITIONAL_GIS_ORDER);
    const std::string description = MetadataText(data);
    const std::string native = NativeData(data);
    std::vector<std::string> optionText;
    if (format.driver == std::string("GeoJSON")) {
        optionText = {"NATIVE_DATA=" + native, "NATIVE_MEDIA_TYPE=application/vnd.geo+json",
                      "DESCRIPTION=" + description};
    } else if (format.driver == std::string("GPKG")) {
        optionText = {"DESCRIPTION=" + description, "SPATIAL_INDEX=NO"};
    } else if (kml && std::string(driver->GetDescription()) == "LIBKML") {
        optionText = {"NAME=" + data.layer, "DESCRIPTION=" + description};
    }
    std::vector<const char *> options;
    for (const std::string &option : optionText)
        options.push_back(option.c_str());
    options.push_back(nullptr);
    OGRLayer *layer = dataset->CreateLayer(data.layer.c_str(), &wgs84, wkbLineString,
                                           const_cast<char **>(options.data()));
    if (!layer) {
        failure = messages.failure();
        return false;
    }
    for (const auto &[key, value] : data.metadata)
        layer->SetMetadataItem(key.c_str(), value.c_str());
    if (!data.features.empty())
        for (const auto &[name, value] : data.features.front().fields) {
            OGRFieldDefn field(name.c_str(), FieldType(value));
            if (layer->CreateField(&field) != OGRERR_NONE) {
                failure = messages.failure();
                return false;
            }
        }
    for (const ExportFeature &exported : data.features) {
        OGRFeature feature(layer->GetLayerDefn());
        for (std::size_t i = 0; i < exported.fields.size(); ++i) {
            const int index = int(i);
            std::visit(
                [&](const auto &value) {
                    using T = std::decay_t<decltype(value)>;
                    if constexpr (std::is_same_v<T, std::int64_t>)
                        feature.SetField(index, GIntBig(value));
                    else if constexpr (std::is_same_v<T, double>)
                        feature.SetField(index, value);
                    else
                        feature.SetField(index, value.c_str());
                },
                exported.fields[i].second);
        }
        auto line = std::make_unique<OGRLineString>();
        line->addPoint(exported.from.lon, exported.from.lat);
        line->addPoint(exported.to.lon, exported.to.lat);
        feature.SetGeometryDirectly(line.release());
        if (kml)
            feature.SetStyleString(PenStyle(exported.colour).c_str());
        if (layer->CreateFeature(&feature) != OGRERR_NONE) {
            failure = messages.failure();
            return false;
        }
    }
    // Closing flushes: a full disk shows up here.
    messages.clear();
    dataset.reset();
    if (!messages.failure().empty()) {
        failure = messages.failure();
        return false;
    }
    return true;
}

} // namespace

bool WriteCoast(const CoastExport &data, std::string &error)
{
    const std::string extension = Lowercase(std::filesystem::path(data.path).extension().string());
    const Format *format = FormatOf(extension);
    if (!format) {
        error = data.path + ": unknown export format \"" + extension +
                "\" (use .geojson, .gpkg, .kml or .shp)";
        return false;
    }
    if (!CheckFolder(data.path, error))
        return false;
    StartGdal();
    GdalMessages messages;
    AtomicOutput output(data.path, format->companions);
    std::string failure;
    if (!WriteDataset(data, *format, output.temporaryPath(), messages, failure)) {
        // GDAL names the temporary file; the user knows the one they asked for.
        for (std::size_t at; (at = failure.find(output.temporaryPath())) != std::string::npos;)
            failure.replace(at, output.temporaryPath().size(), data.path);
        error = data.path + ": cannot write" + (failure.empty() ? "" : " (" + failure + ")");
        return false;
    }
    return output.commit(error);
}
