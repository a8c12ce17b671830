#pragma once
#include "CommandLine.h"

#include <QString>

#include <string>
#include <string_view>

// The values a number option accepts, both ends included.
struct NumberRange
{
    double lowest = 0;
    double highest = 0;
};

// Reads text as a finite decimal number in range into value. Only the number itself is accepted:
// no spaces, no hexadecimal, no "inf" or "nan". Returns one line naming optionName when the text
// is not such a number, and nothing otherwise.
std::string ReadNumber(std::string_view optionName, std::string_view text, NumberRange range,
                       double &value);

// An option whose value is a number in range. In help, "{range}" stands for the range ("0 to 30");
// the default, target's value now, is added at the end.
CliOption NumberOption(QString name, QString valueName, std::string help, NumberRange range,
                       double &target);

// The same for a whole number, such as a slider's position: a value with a fraction is refused.
// In help, "{range}" reads "a whole number from 180 to 300".
CliOption WholeNumberOption(QString name, QString valueName, std::string help, NumberRange range,
                            int &target);
