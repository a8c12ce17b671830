#include "CoastOptionTable.h"

#include "BoundingBoxText.h"
#include "NumberReading.h"

#include <array>
#include <vector>

namespace {

constexpr NumberRange FetchKm{0, 20000}; // half the way round the earth
constexpr NumberRange SpreadDegrees{0, 90};
constexpr NumberRange SmoothMetres{0, 50000}; // the shore of a large bay

bool ReadNumberIn(std::string_view option, std::string_view text, NumberRange range, double &value,
                  std::string &error)
{
    error = ReadNumber(option, text, range, value);
    return error.empty();
}

bool ReadFile(std::string_view text, CoastOptions &options, std::string &error)
{
    if (text.empty()) {
        error = "--coast: needs a file name";
        return false;
    }
    options.read.path = text;
    return true;
}

bool ReadLayer(std::string_view text, CoastOptions &options, std::string &error)
{
    if (text.empty()) {
        error = "--layer: needs a layer name";
        return false;
    }
    options.read.layer = text;
    return true;
}

bool ReadBbox(std::string_view text, CoastOptions &options, std::string &error)
{
    std::array<double, 4> box{};
    if (!ReadBoundingBox("--bbox", text, box, error))
        return false;
    options.read.bbox = box;
    return true;
}

bool ReadSeaSide(std::string_view text, CoastOptions &options, std::string &error)
{
    if (text == "right")
        options.read.seaSide = SeaSide::Right;
    else if (text == "left")
        options.read.seaSide = SeaSide::Left;
    else {
        error = "--sea-side: '" + std::string(text) + "' is neither left nor right";
        return false;
    }
    return true;
}

bool ReadCrs(std::string_view text, CoastOptions &options, std::string &error)
{
    // Whether PROJ knows it is for the reader to say, which has GDAL at hand.
    if (text.empty()) {
        error = "--crs: needs a coordinate system, such as EPSG:2154";
        return false;
    }
    options.read.crs = text;
    return true;
}

bool ReadSmooth(std::string_view text, CoastOptions &options, std::string &error)
{
    return ReadNumberIn("--smooth", text, SmoothMetres, options.read.smoothMetres, error);
}

bool ReadFetch(std::string_view text, CoastOptions &options, std::string &error)
{
    if (!ReadNumberIn("--fetch", text, FetchKm, options.shelter.fetchKm, error))
        return false;
    // Land that far outside a bounding box can still shelter a beach inside it.
    options.read.reachKm = options.shelter.fetchKm;
    return true;
}

bool ReadSpread(std::string_view text, CoastOptions &options, std::string &error)
{
    return ReadNumberIn("--spread", text, SpreadDegrees, options.shelter.spreadDegrees, error);
}

const std::string FetchRange = RangeText(FetchKm);
const std::string SpreadRange = RangeText(SpreadDegrees);
const std::string SmoothRange = RangeText(SmoothMetres);

const std::array<CoastOptionRow, 8> Table = {{
    {"coast", "FILE",
     "a coastline file (any format GDAL reads: GeoJSON, Shapefile, GeoPackage, KML, ...)", "", "",
     ReadFile},
    {"layer", "NAME", "the layer to read", "the first layer with lines or polygons", "", ReadLayer},
    {"bbox", "W,S,E,N",
     "keep only the segments whose point lies in this box, in degrees, west and south edges in, "
     "east and north out, so that tiles side by side share none; west above east crosses 180. "
     "Segments keep the numbers and values they have in the whole file, and shelter still sees "
     "the coast around the box",
     "", "", ReadBbox},
    {"sea-side", "left|right",
     "which side of a line file's lines, walked as drawn, the sea lies on; polygons are land "
     "whatever their winding",
     "right", "", ReadSeaSide},
    {"crs", "CRS",
     "the coordinate system the file's coordinates are in, such as EPSG:2154, for a file that "
     "does not say (a Shapefile without its .prj) or says wrongly",
     "the file's own", "", ReadCrs},
    {"smooth", "METRES",
     "take each segment's beach bearing over this length of shore: the seaward normal of the line "
     "from METRES/2 before the segment's middle to METRES/2 after it, along the file's line or "
     "ring, so that a beach faces one way however finely it is drawn; 0 keeps each segment's own",
     "500", SmoothRange, ReadSmooth},
    {"fetch", "KM", "how far land shelters a beach, straight toward the swell; 0 turns shelter off",
     "50", FetchRange, ReadFetch},
    {"spread", "DEG",
     "cast shelter rays every whole degree within this of the swell direction, cosine-weighted",
     "0", SpreadRange, ReadSpread},
}};

std::string_view Bare(std::string_view name)
{
    while (name.starts_with('-'))
        name.remove_prefix(1);
    return name;
}

} // namespace

std::string CoastOptionRow::HelpLine() const
{
    std::string line(help);
    if (!rangeText.empty() || !defaultText.empty()) {
        line += " (";
        if (!rangeText.empty())
            line += std::string(rangeText) + (defaultText.empty() ? "" : "; ");
        if (!defaultText.empty())
            line += "default " + std::string(defaultText);
        line += ")";
    }
    return line;
}

std::span<const CoastOptionRow> CoastOptionTable()
{
    return Table;
}

const CoastOptionRow *FindCoastOption(std::string_view name)
{
    const std::string_view bare = Bare(name);
    for (const CoastOptionRow &row : Table)
        if (row.name == bare)
            return &row;
    return nullptr;
}

const CoastOptionRow &CoastFileOption()
{
    return Table.front();
}

bool ReadCoastOption(std::string_view name, std::string_view text, CoastOptions &options,
                     std::string &error)
{
    const CoastOptionRow *row = FindCoastOption(name);
    if (!row) {
        error = std::string(name) + ": not a coast option";
        return false;
    }
    return row->read(text, options, error);
}
