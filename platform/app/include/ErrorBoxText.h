#pragma once
#include <string>

// The text the error box shows for an exception's message: a full stop is added when the last
// character's code is above that of '.'. So "Disk full" gets one, while "Done." and "Failed!"
// do not (and neither does an empty message).
std::string ErrorBoxText(const std::string &message);
