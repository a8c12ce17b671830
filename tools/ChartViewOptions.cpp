#include "ChartViewOptions.h"

#include "BoundingBoxText.h"

#include <QRegularExpression>

namespace {

std::string ReadSize(const QString &value, ClientSize &size)
{
    static const QRegularExpression WidthByHeight(QStringLiteral("^([0-9]{1,6})x([0-9]{1,6})$"));
    const QRegularExpressionMatch match = WidthByHeight.match(value);
    if (!match.hasMatch())
        return "--size: '" + value.toStdString() +
               "' is not WIDTHxHEIGHT in pixels, such as 1280x800";
    const int width = match.captured(1).toInt();
    const int height = match.captured(2).toInt();
    for (const int side : {width, height})
        if (side < SmallestWindowSide || side > LargestWindowSide)
            return "--size: '" + value.toStdString() + "' has a side outside " +
                   std::to_string(SmallestWindowSide) + " to " + std::to_string(LargestWindowSide) +
                   " pixels";
    size = {width, height};
    return {};
}

std::string ReadView(const QString &value, std::optional<std::array<double, 4>> &box)
{
    std::array<double, 4> read{};
    std::string error;
    if (!ReadBoundingBox("--view", value.toStdString(), read, error))
        return error;
    const auto &[west, south, east, north] = read;
    // A box written as just that wide comes out a hair narrower in binary.
    const double narrowest = SmallestViewDegrees * (1 - 1e-9);
    if (east - west < narrowest || north - south < narrowest)
        return "--view: '" + value.toStdString() +
               "' is narrower than 0.0001 degrees (about 10 m) one way";
    box = read;
    return {};
}

} // namespace

CliOptions ChartViewOptionList(ChartViewChoice &choice)
{
    const ClientSize layout = LayoutClientSize();
    return {
        {QStringLiteral("size"),
         QStringLiteral("WxH"),
         "the window's client area in pixels, each side " + std::to_string(SmallestWindowSide) +
             " to " + std::to_string(LargestWindowSide) + " (default " +
             std::to_string(layout.width) + "x" + std::to_string(layout.height) +
             ", the window's own)",
         [&choice](const QString &value) {
             if (choice.firstOption.empty())
                 choice.firstOption = "size";
             return ReadSize(value, choice.size);
         },
         {}},
        {QStringLiteral("view"),
         QStringLiteral("W,S,E,N"),
         "show the coast through the largest view north up that shows this box, in degrees; west "
         "above east crosses 180 (default: the whole coast)",
         [&choice](const QString &value) {
             if (choice.firstOption.empty())
                 choice.firstOption = "view";
             choice.boxOption = "view";
             return ReadView(value, choice.box);
         },
         {}},
    };
}
