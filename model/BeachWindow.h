#pragma once
#include <array>

// One beach's swell window at a height at sea: for each whole-degree direction the swell may come
// from (0 to 359, true), whether the beach faces it (within 90 degrees of its bearing) and the
// shore height that reaches it there, shelter included. A direction the beach faces whose height
// is 0 is one land hides.
struct BeachWindow
{
    double bearing = 0; // the beach's seaward bearing, degrees true
    std::array<bool, 360> facing{};
    std::array<double, 360> shoreHeights{};

    bool Open(int direction) const { return shoreHeights[direction] > 0; }
    bool Sheltered(int direction) const { return facing[direction] && !Open(direction); }
};
