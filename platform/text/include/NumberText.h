#pragma once
#include <string>

// The decimal separator of the user's locale, '.' until the window reads the locale.
extern char DecimalSeparator;

// The text of a number as the edit boxes show it: rounded to 15 significant digits, trailing zeros
// dropped, fixed notation for magnitudes from 0.0001 up to just below 1E15, scientific with an 'E'
// otherwise. Halfway cases round away from zero. Negative zero is written "0", like zero; NaN is
// "NAN" and the infinities are "INF" and "-INF".
std::string FloatToStr(double value, char decimalSeparator);

// The same, with the process-wide DecimalSeparator.
std::string FloatToStr(double value);

// A number to a fixed count of decimals, correctly rounded, with the process-wide DecimalSeparator
// whatever the C locale says: "0.87", "2.00", "12.5".
std::string FixedText(double value, int decimals);
