#include "CoastArguments.h"

#include "CoastOptionText.h"

#include <QFile>

std::string CoastChoice::Misuse() const
{
    if (Loaded() || firstCoastOnlyOption.empty())
        return {};
    return "--" + firstCoastOnlyOption + ": only with --coast FILE";
}

namespace {

// An option that only means something with --coast: its reader also notes that it was given.
CliOption CoastOnlyOption(QString name, QString valueName, std::string help, CoastChoice &choice)
{
    const std::string noted = name.toStdString();
    return {name,
            valueName,
            std::move(help),
            [&choice, noted](const QString &value) {
                if (choice.firstCoastOnlyOption.empty())
                    choice.firstCoastOnlyOption = noted;
                std::string error;
                ReadCoastOption("--" + noted, value.toStdString(), choice.options, error);
                return error;
            },
            {}};
}

} // namespace

CliOptions CoastOptionList(CoastChoice &choice)
{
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
                        "the layer to read (default: the first with lines or polygons)", choice),
        CoastOnlyOption(QStringLiteral("bbox"), QStringLiteral("W,S,E,N"),
                        "keep only the coast inside this box, in degrees (shelter still sees the "
                        "coast around it)",
                        choice),
        CoastOnlyOption(QStringLiteral("sea-side"), QStringLiteral("left|right"),
                        "which side of a line file's lines, walked as drawn, the sea lies on "
                        "(default right; polygons are land whatever their winding)",
                        choice),
        CoastOnlyOption(QStringLiteral("fetch"), QStringLiteral("KM"),
                        "how far land shelters a beach, straight toward the swell; 0 turns "
                        "shelter off (default 50)",
                        choice),
        CoastOnlyOption(QStringLiteral("spread"), QStringLiteral("DEG"),
                        "cast shelter rays every whole degree within this of the swell "
                        "direction, cosine-weighted, 0 to 90 (default 0)",
                        choice),
    };
}
