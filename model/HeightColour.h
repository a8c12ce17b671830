#pragma once
#include "CoastModel.h"

#include <cstdint>

// The ramp colour for a truncated shore height against the truncated largest height:
// black, blue, cyan, green, yellow, red, magenta, white. A height below zero (a beach facing
// away from the swell) is black, the same as no wave.
ColourValue HeightColour(std::int32_t maxHeight, std::int32_t height);

// The colour of one segment's water's edge: its shore height and the largest shore height are
// truncated toward zero, then looked up on the ramp.
ColourValue SegmentColour(double maxShoreHeight, double shoreHeight);

// The ramp on a coast read from a file, where heights are real measures (metres from a buoy, say)
// and truncating them to whole numbers would throw them away: the same seven bands, at the real
// ratio of the shore height to the largest. The largest is white; nothing, or no largest, black.
ColourValue RatioColour(double maxShoreHeight, double shoreHeight);

// The band of the ramp RatioColour falls in: 0 (black to blue) up to 7 (white, the largest).
int RatioLevel(double maxShoreHeight, double shoreHeight);
