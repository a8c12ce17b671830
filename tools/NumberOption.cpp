#include "NumberOption.h"

#include "NumberArgument.h"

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
