#include "NumberOption.h"

#include "NumberArgument.h"

#include <cmath>

bool ReadNumberOption(const QCommandLineParser &parser, const QCommandLineOption &option,
                      double lowest, double highest, double &value, std::string &error)
{
    const QStringList values = parser.values(option);
    const std::string name = "--" + option.names().first().toStdString();
    if (values.size() > 1) {
        error = name + ": given more than once";
        return false;
    }
    if (values.isEmpty())
        return true;

    const NumberArgument number =
        ReadNumberArgument(name, values.first().toStdString(), lowest, highest);
    if (!number.error.empty()) {
        error = number.error;
        return false;
    }
    value = number.value;
    return true;
}

bool ReadWholeNumberOption(const QCommandLineParser &parser, const QCommandLineOption &option,
                           int lowest, int highest, int &value, std::string &error)
{
    double number = value;
    if (!ReadNumberOption(parser, option, lowest, highest, number, error))
        return false;
    if (number != std::trunc(number)) {
        error = "--" + option.names().first().toStdString() + ": '" +
                parser.value(option).toStdString() + "' is not a whole number";
        return false;
    }
    value = static_cast<int>(number);
    return true;
}
