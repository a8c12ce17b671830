#include "ChartViewOptions.h"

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
    };
}
