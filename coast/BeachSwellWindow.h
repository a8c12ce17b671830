#pragma once
#include "BeachWindow.h"
#include "CoastShelter.h"
#include "LoadedCoast.h"

#include <cstddef>

// The swell window of the coast's segment at that height at sea: each direction's shore height
// bit for bit the one the whole coast's evaluation gives it for that swell.
BeachWindow SwellWindowOf(const LoadedCoast &coast, const CoastShelter &shelter,
                          std::size_t segment, double seaWaveHeight);
