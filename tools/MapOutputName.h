#pragma once
#include <string>

// Whether an --output of a command that writes either lines for a GIS or a picture of the map
// (fetch, exposure) names a format it can write, told before any work is done. Empty when it
// does; else one line naming the file and the formats there are.
std::string MapOutputFault(const std::string &output);
