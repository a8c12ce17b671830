#pragma once
#include <cstdint>

// A colour as 0x00BBGGRR, red in the low byte. Colours with SystemColourFlag set name a colour
// of the desktop's palette by index instead.
using TColor = std::uint32_t;

inline constexpr TColor SystemColourFlag = 0x80000000u;

inline constexpr TColor clBlack = 0x000000;
inline constexpr TColor clNavy = 0x800000;
inline constexpr TColor clRed = 0x0000FF;
inline constexpr TColor clYellow = 0x00FFFF;
inline constexpr TColor clBlue = 0xFF0000;
inline constexpr TColor clFuchsia = 0xFF00FF;
inline constexpr TColor clWhite = 0xFFFFFF;
// No colour: a line of a list in it is left out (TCanvas::Lines).
inline constexpr TColor clNone = 0x1FFFFFFF;

inline constexpr TColor clActiveCaption = SystemColourFlag | 1;
inline constexpr TColor clWindowText = SystemColourFlag | 2;
