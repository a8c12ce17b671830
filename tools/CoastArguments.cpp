#include "CoastArguments.h"

#include "NumberOption.h"

#include <QFile>

#include <vector>

namespace {

constexpr double HalfWayRoundKm = 20000;
constexpr double WidestSpread = 90;

bool ReadNumberIn(std::string_view option, std::string_view text, double lowest, double highest,
                  double &value, std::string &error)
{
    error = ReadNumber(option, text, {lowest, highest}, value);
    return error.empty();
}

} // namespace

bool ReadBboxArgument(std::string_view text, std::array<double, 4> &box, std::string &error)
{
    const std::string shape = "--bbox: '" + std::string(text) + "' is not W,S,E,N in degrees";
    std::vector<std::string_view> parts;
    for (std::size_t start = 0;;) {
        const std::size_t comma = text.find(',', start);
        parts.push_back(text.substr(start, comma - start));
        if (comma == std::string_view::npos)
            break;
        start = comma + 1;
    }
    if (parts.size() != 4) {
        error = shape;
        return false;
    }
    static constexpr std::array<double, 4> Lowest{-360, -90, -360, -90};
    static constexpr std::array<double, 4> Highest{360, 90, 360, 90};
    for (std::size_t i = 0; i < 4; ++i) {
        std::string why;
        if (!ReadNumberIn("--bbox", parts[i], Lowest[i], Highest[i], box[i], why)) {
            error = shape + " (" + why + ")";
            return false;
        }
    }
    if (!(box[0] < box[2]) || !(box[1] < box[3])) {
        error = "--bbox: '" + std::string(text) +
                "' holds no area (west must be below east and south below north)";
        return false;
    }
    return true;
}

bool ReadSeaSideArgument(std::string_view text, SeaSide &side, std::string &error)
{
    if (text == "right")
        side = SeaSide::Right;
    else if (text == "left")
        side = SeaSide::Left;
    else {
        error = "--sea-side: '" + std::string(text) + "' is neither left nor right";
        return false;
    }
    return true;
}

bool ReadFetchArgument(std::string_view text, double &km, std::string &error)
{
    return ReadNumberIn("--fetch", text, 0, HalfWayRoundKm, km, error);
}

bool ReadSpreadArgument(std::string_view text, double &degrees, std::string &error)
{
    return ReadNumberIn("--spread", text, 0, WidestSpread, degrees, error);
}

std::string CoastChoice::Misuse() const
{
    if (Loaded() || firstCoastOnlyOption.empty())
        return {};
    return "--" + firstCoastOnlyOption + ": only with --coast FILE";
}

namespace {

// An option that only means something with --coast: its reader also notes that it was given.
CliOption CoastOnlyOption(QString name, QString valueName, std::string help, CoastChoice &choice,
                          std::function<std::string(const std::string &)> read)
{
    const std::string noted = name.toStdString();
    return {name,
            valueName,
            std::move(help),
            [&choice, noted, read](const QString &value) {
                if (choice.firstCoastOnlyOption.empty())
                    choice.firstCoastOnlyOption = noted;
                return read(value.toStdString());
            },
            {}};
}

} // namespace

CliOptions CoastOptionList(CoastChoice &choice)
{
    CoastOptions &options = choice.options;
    return {
        {QStringLiteral("coast"),
         QStringLiteral("FILE"),
         "a coastline file to work on instead of the built-in coast (any format GDAL reads: "
         "GeoJSON, Shapefile, GeoPackage, KML, ...; any coordinate system)",
         [&choice](const QString &value) -> std::string {
             if (value.isEmpty())
                 return "--coast: needs a file name";
             choice.path = QFile::encodeName(value).toStdString();
             choice.options.read.path = choice.path;
             return {};
         },
         {}},
        CoastOnlyOption(QStringLiteral("layer"), QStringLiteral("NAME"),
                        "the layer to read (default: the first with lines or polygons)", choice,
                        [&options](const std::string &value) -> std::string {
                            if (value.empty())
                                return "--layer: needs a layer name";
                            options.read.layer = value;
                            return {};
                        }),
        CoastOnlyOption(QStringLiteral("bbox"), QStringLiteral("W,S,E,N"),
                        "keep only the coast inside this box, in degrees (shelter still sees the "
                        "coast around it)",
                        choice,
                        [&options](const std::string &value) {
                            std::array<double, 4> box{};
                            std::string error;
                            if (ReadBboxArgument(value, box, error))
                                options.read.bbox = box;
                            return error;
                        }),
        CoastOnlyOption(QStringLiteral("sea-side"), QStringLiteral("left|right"),
                        "which side of a line file's lines, walked as drawn, the sea lies on "
                        "(default right; polygons are land whatever their winding)",
                        choice,
                        [&options](const std::string &value) {
                            std::string error;
                            ReadSeaSideArgument(value, options.read.seaSide, error);
                            return error;
                        }),
        CoastOnlyOption(QStringLiteral("fetch"), QStringLiteral("KM"),
                        "how far land shelters a beach, straight toward the swell; 0 turns "
                        "shelter off (default 50)",
                        choice,
                        [&options](const std::string &value) {
                            std::string error;
                            if (ReadFetchArgument(value, options.shelter.fetchKm, error))
                                options.read.reachKm = options.shelter.fetchKm;
                            return error;
                        }),
        CoastOnlyOption(QStringLiteral("spread"), QStringLiteral("DEG"),
                        "cast shelter rays every whole degree within this of the swell "
                        "direction, cosine-weighted, 0 to 90 (default 0)",
                        choice,
                        [&options](const std::string &value) {
                            std::string error;
                            ReadSpreadArgument(value, options.shelter.spreadDegrees, error);
                            return error;
                        }),
    };
}
