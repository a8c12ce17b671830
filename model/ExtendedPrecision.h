#pragma once
#include <limits>

// The coast numbers are defined by products carried in the x87 extended format (64-bit
// significand) and only then rounded to double; other long double formats give other last bits.
static_assert(std::numeric_limits<long double>::digits == 64,
              "swellchart needs long double with a 64-bit significand (x86-64 extended precision)");

// pi/180 and 180/pi, each rounded once to extended precision.
inline constexpr long double DegreesToRadians = 0.0174532925199432957692369076848861271344L;
inline constexpr long double RadiansToDegrees = 57.2957795130823208767981548141051703324L;
