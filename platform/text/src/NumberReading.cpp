#include "NumberReading.h"

#include "ShortestText.h"

#include <charconv>
#include <cmath>
#include <locale.h>
#include <stdlib.h>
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

std::string RangeText(NumberRange range)
{
    return ShortestText(range.lowest) + " to " + ShortestText(range.highest);
}

std::string ReadNumber(std::string_view optionName, std::string_view text, NumberRange range,
                       double &value)
{
    double number = 0;
    const char *const end = text.data() + text.size();
    const auto [stop, status] = std::from_chars(text.data(), end, number);

    const bool underflow =
        status == std::errc::result_out_of_range && stop == end && ReadWithStrtod(text) == 0;
    if (underflow)
        number = ReadWithStrtod(text);
    else if (status == std::errc::result_out_of_range)
        return Describe(optionName, text, "is not in the range " + RangeText(range));
    else if (status != std::errc() || stop != end)
        return Describe(optionName, text, "is not a number");
    else if (!std::isfinite(number))
        return Describe(optionName, text, "is not a finite number");
    if (number < range.lowest || number > range.highest)
        return Describe(optionName, text, "is not in the range " + RangeText(range));
    value = number;
    return {};
}
