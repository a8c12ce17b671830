#pragma once
#include "Colours.h"

#include <QColor>

// The on-screen colour of a TColor; desktop palette colours are looked up in the palette in
// force now.
QColor ToQColor(TColor colour);
