#pragma once
#include <array>
#include <string>
#include <string_view>

// Reads a box given as "W,S,E,N" in degrees for the option named (such as "--bbox"), checked and
// brought to one form as NormaliseBoundingBox does. False with one line naming the option and
// the text in error when it is no such box.
bool ReadBoundingBox(std::string_view option, std::string_view text, std::array<double, 4> &box,
                     std::string &error);
