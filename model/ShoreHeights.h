#pragma once
#include <span>

// Works out BearingOffsets, ShoreHeights and MaxShoreHeight from SwellDirection,
// SeaWaveHeight and BeachBearings.
void EvaluateShoreHeights();

// The same evaluation over any number of segments: writes one offset and one height per bearing
// and returns the largest height (never below 0). offsets and heights hold as many entries as
// bearings.
double EvaluateShoreHeights(std::span<const double> bearings, double swellDirection,
                            double seaWaveHeight, std::span<double> offsets,
                            std::span<double> heights);

// As above on a coast with shelter: sheltered[i] is the share of segment i's swell that land
// stops on its way in (0 open, 1 fully sheltered), and the height is scaled by what gets through.
// An open segment's height is bit for bit the unsheltered one; a fully sheltered one's is 0.
double EvaluateShoreHeights(std::span<const double> bearings, std::span<const double> sheltered,
                            double swellDirection, double seaWaveHeight, std::span<double> offsets,
                            std::span<double> heights);

// The same in two steps, for many heights at one direction: the offsets and the unrounded cosines
// first (left unworked, 0, for a fully sheltered segment, which gets no wave whatever the
// height), then the heights for a height at sea from them, bit for bit those above.
void EvaluateShoreCosines(std::span<const double> bearings, std::span<const double> sheltered,
                          double swellDirection, std::span<double> offsets,
                          std::span<long double> cosines);
double ShoreHeightsFromCosines(std::span<const long double> cosines,
                               std::span<const double> sheltered, double seaWaveHeight,
                               std::span<double> heights);
