#pragma once
#include "TFont.h"

#include <QFont>
#include <QStringList>

// The faces to try for a requested face, the requested one first: faces of the original desktop
// are seldom installed here, so each has look-alikes that are.
QStringList FontFamilies(const std::string &name);

// The Qt font for a request: families with substitutes, pixel size, weight. No colour.
QFont ToQFont(const TFont &font);
