#pragma once
#include "CoastFile.h"
#include "ShelterSettings.h"

// What every command run on a loaded coast needs: the file and how to read it, and the shelter.
struct CoastOptions
{
    CoastReadOptions read;
    ShelterSettings shelter;
};
