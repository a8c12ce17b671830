#include "ShoreHeightText.h"

#include "NumberText.h"

#include <algorithm>
#include <charconv>

std::string CentimetreText(double metres)
{
    // Fixed notation whatever the C locale says; the separator is put in after. A height just
    // below zero from rounding is shown as none.
    char text[64];
    const auto written = std::to_chars(text, text + sizeof text, metres < 0 ? 0.0 : metres,
                                       std::chars_format::fixed, 2);
    std::string shown(text, written.ptr);
    std::replace(shown.begin(), shown.end(), '.', DecimalSeparator);
    return shown;
}
