#pragma once
#include "ChartDrawing.h"

#include <QColor>

// What a loaded coast's segment shows at its point: a beach a wave reaches (or a share above 0)
// its ramp colour, drawn wide; a segment no wave reaches the 1-pixel quiet line, which may pass
// beside the point and leave the sea's navy there, but never another colour of the ramp.
inline bool ShowsAtItsPoint(const QColor &pixel, const QColor &rampColour, bool reached)
{
    if (reached || pixel == rampColour)
        return pixel == rampColour;
    const QColor quiet(QuietShoreColour & 0xFF, QuietShoreColour >> 8 & 0xFF,
                       QuietShoreColour >> 16 & 0xFF);
    return pixel == quiet || pixel == QColor(0, 0, 128);
}
