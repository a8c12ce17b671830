#pragma once
#include <string>
#include <string_view>

// A number given on the command line, or why it cannot be used.
struct NumberArgument
{
    double value = 0;
    std::string error; // empty when value holds the number
};

// Reads text as a finite decimal number from lowest to highest, both included. Only the number
// itself is accepted: no spaces, no hexadecimal, no "inf" or "nan". The error names optionName.
NumberArgument ReadNumberArgument(std::string_view optionName, std::string_view text, double lowest,
                                  double highest);
