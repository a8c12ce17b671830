#pragma once
#include "ChartView.h"

// Zooming and panning a coast's chart change its view alone, as a map canvas does: the plane
// stays where it is and the view moves over it.

// How far a view may zoom: out to the whole coast (the fit's scale), in to about a metre a pixel.
struct ZoomLimits
{
    double widest = 1;  // metres per pixel of the whole coast
    double closest = 1; // metres per pixel, at most zoomed in
};

// The closest a chart zooms in, in plane units a pixel.
inline constexpr double ClosestMetresPerPixel = 1;

// The view zoomed by factor (above 1 zooms in) about a client point: the plane point under that
// point stays under it. The scale is kept within the limits; a factor that would pass them
// zooms only as far as they allow.
ChartView ZoomAbout(const ChartView &view, double x, double y, double factor,
                    const ZoomLimits &limits);

// The view moved so the plane follows a drag of (dx, dy) pixels.
ChartView PanBy(const ChartView &view, int dx, int dy);

// The same centre and scale in another box.
ChartView InBox(const ChartView &view, PixelBox box);

// The plane point at a client point, the inverse of ChartView::ToPixel before its rounding.
LocalXY ToPlane(const ChartView &view, double x, double y);
