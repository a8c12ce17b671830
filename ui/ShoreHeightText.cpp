#include "ShoreHeightText.h"

#include "NumberText.h"

std::string CentimetreText(double metres)
{
    // A height just below zero from rounding is shown as none.
    return FixedText(metres < 0 ? 0.0 : metres, 2);
}
