#include "NumberArgument.h"

#include "ShortestText.h"

#include <charconv>
#include <cmath>
#include <locale.h>
#include <stdlib.h>
#include <string>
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

// from_chars reports both overflow and underflow as out of range and leaves the value alone.
// A number too small for a double rounds to zero and may well be in range ("1e-999" is a height
// of 0), so read it again with strtod, in the C locale whatever the user's, to tell which: it
// gives zero, with the sign of the text, only for underflow.
double ReadWithStrtod(std::string_view text)
{
    static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", locale_t{});
    const std::string copy(text);
    return strtod_l(copy.c_str(), nullptr, cLocale);
}

} // namespace

NumberArgument ReadNumberArgument(std::string_view optionName, std::string_view text, double lowest,
                                  double highest)
{
    NumberArgument argument;
    const char *const end = text.data() + text.size();
    const auto [stop, status] = std::from_chars(text.data(), end, argument.value);
    const std::string range = RangeText(lowest, highest);

    if (status == std::errc::result_out_of_range && stop == end && ReadWithStrtod(text) == 0)
        argument.value = ReadWithStrtod(text);
    else if (status == std::errc::result_out_of_range)
        argument.error = Describe(optionName, text, "is not in the range " + range);
    else if (status != std::errc() || stop != end)
        argument.error = Describe(optionName, text, "is not a number");
    else if (!std::isfinite(argument.value))
        argument.error = Describe(optionName, text, "is not a finite number");
    else if (argument.value < lowest || argument.value > highest)
        argument.error = Describe(optionName, text, "is not in the range " + range);
    return argument;
}
