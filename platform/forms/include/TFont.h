#pragma once
#include "Colours.h"

#include <string>

// A font request as the layout states it: a face name, the character height in pixels at 96
// pixels per inch, boldness and text colour. The face is looked up with its substitutes.
struct TFont
{
    std::string Name = "MS Sans Serif";
    int PixelHeight = 11;
    bool Bold = false;
    TColor Color = clWindowText;
};
