#pragma once
#include <bitset>
#include <string>

// The whole-degree directions, 0 to 359, from which a swell reaches one beach.
using OpenDirections = std::bitset<360>;

// The open directions as ranges in ascending order, "212-300" or "355-20;40-61": a range that
// runs past north comes first and is written across it; one degree alone is "45"; every
// direction is "0-359"; none is the empty text.
std::string OpenRangesText(const OpenDirections &open);
