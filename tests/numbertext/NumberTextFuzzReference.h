#pragma once
#include <cstdint>
#include <string>

// A second, independent way to the edit boxes' number text, for fuzzing FloatToStr: the 15-digit
// rounding comes from std::to_chars at its own precision, corrected for the one case where the two
// disagree by design, and the text is rebuilt from the rounded digits.

// True when the exact value of the finite, positive magnitude lies exactly halfway between two
// 15-significant-digit decimals, that is, its exact decimal expansion has 16 significant digits
// and the last one is 5. to_chars sends these to the even neighbour; the edit boxes round them
// away from zero.
bool IsExactTie(double magnitude);

// The number text of a finite value, with separator as the decimal separator.
std::string ReferenceNumberText(double value, char separator);

// The same 15-digit rounding by the C library's printf, as a check that to_chars rounds the
// exact value correctly: both return "d.dddddddddddddde[+-]x" with 15 digits.
std::string ToCharsFifteenDigits(double magnitude);
std::string PrintfFifteenDigits(double magnitude);
