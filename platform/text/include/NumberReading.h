#pragma once
#include <string>
#include <string_view>

// The values a number option accepts, both ends included.
struct NumberRange
{
    double lowest = 0;
    double highest = 0;
};

// "0 to 30": a range as help and error lines write it.
std::string RangeText(NumberRange range);

// Reads text as a finite decimal number in range into value. Only the number itself is accepted:
// no spaces, no hexadecimal, no "inf" or "nan". Returns one line naming optionName when the text
// is not such a number, and nothing otherwise.
std::string ReadNumber(std::string_view optionName, std::string_view text, NumberRange range,
                       double &value);
