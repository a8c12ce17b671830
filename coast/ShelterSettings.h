#pragma once

// How shelter is worked out on a loaded coast.
struct ShelterSettings
{
    double fetchKm = 50;      // how far a ray looks for land; 0 turns shelter off
    double spreadDegrees = 0; // rays every whole degree within this of the swell direction
    int threads = 1;          // how many threads cast the rays; the results do not depend on it
};
