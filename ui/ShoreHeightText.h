#pragma once
#include <string>

// A shore height to the centimetre: two decimals after the locale's separator (DecimalSeparator),
// as "0.87" or "2.00".
std::string CentimetreText(double metres);
