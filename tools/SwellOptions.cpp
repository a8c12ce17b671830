#include "SwellOptions.h"

#include "NumberOption.h"

namespace {

const QString Direction = QStringLiteral("direction");
const QString DirectionWord = QStringLiteral("DEG");
const QString Height = QStringLiteral("height");
const QString HeightWord = QStringLiteral("H");

} // namespace

CliOption DirectionOption(NumberRange range, std::string help, double &direction)
{
    return NumberOption(Direction, DirectionWord, std::move(help), range, direction);
}

CliOption DirectionOption(NumberRange range, std::string help, int &direction)
{
    return WholeNumberOption(Direction, DirectionWord, std::move(help), range, direction);
}

CliOption HeightOption(NumberRange range, std::string help, double &height)
{
    return NumberOption(Height, HeightWord, std::move(help), range, height);
}

CliOption HeightOption(NumberRange range, std::string help, int &height)
{
    return WholeNumberOption(Height, HeightWord, std::move(help), range, height);
}
