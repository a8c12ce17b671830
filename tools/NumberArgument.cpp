#include "NumberArgument.h"

#include "ShortestText.h"

#include <charconv>
#include <cmath>
#include <system_error>

namespace {

std::string Describe(std::string_view optionName, std::string_view text, std::string_view problem)
{
    std::string message(optionName);
    message += ": '";
    message += text;
    message += "' ";
    message += problem;
    return message;
}

std::string RangeText(double lowest, double highest)
{
    return ShortestText(lowest) + " to " + ShortestText(highest);
}

} // namespace

NumberArgument ReadNumberArgument(std::string_view optionName, std::string_view text, double lowest,
                                  double highest)
{
    NumberArgument argument;
    const char *const end = text.data() + text.size();
    const auto [stop, status] = std::from_chars(text.data(), end, argument.value);
    const std::string range = RangeText(lowest, highest);

    if (status == std::errc::result_out_of_range)
        argument.error = Describe(optionName, text, "is not in the range " + range);
    else if (status != std::errc() || stop != end)
        argument.error = Describe(optionName, text, "is not a number");
    else if (!std::isfinite(argument.value))
        argument.error = Describe(optionName, text, "is not a finite number");
    else if (argument.value < lowest || argument.value > highest)
        argument.error = Describe(optionName, text, "is not in the range " + range);
    return argument;
}
