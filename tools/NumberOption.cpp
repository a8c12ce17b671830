#include "NumberOption.h"

#include "ShortestText.h"

namespace {

std::string WithRange(std::string help, const std::string &range, const std::string &fallback)
{
    const std::string placeholder = "{range}";
    if (const std::size_t at = help.find(placeholder); at != std::string::npos)
        help.replace(at, placeholder.size(), range);
    return help + " (default " + fallback + ")";
}

} // namespace

CliOption NumberOption(QString name, QString valueName, std::string help, NumberRange range,
                       double &target)
{
    const std::string optionName = "--" + name.toStdString();
    return {.name = std::move(name),
            .valueName = std::move(valueName),
            .help = WithRange(std::move(help), RangeText(range), ShortestText(target)),
            .read =
                [optionName, range, &target](const QString &value) {
                    return ReadNumber(optionName, value.toStdString(), range, target);
                },
            .missing = {}};
}

CliOption WholeNumberOption(QString name, QString valueName, std::string help, NumberRange range,
                            int &target)
{
    const std::string optionName = "--" + name.toStdString();
    return {.name = std::move(name),
            .valueName = std::move(valueName),
            .help = WithRange(std::move(help), "a whole number from " + RangeText(range),
                              std::to_string(target)),
            .read =
                [optionName, range, &target](const QString &value) {
                    const std::string text = value.toStdString();
                    double number = 0;
                    if (std::string error = ReadNumber(optionName, text, range, number);
                        !error.empty())
                        return error;
                    if (number != std::trunc(number))
                        return optionName + ": '" + text + "' is not a whole number";
                    target = static_cast<int>(number);
                    return std::string();
                },
            .missing = {}};
}
