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
