#pragma once
#include "CoastCoordinates.h"
#include "CoastModel.h"

#include <span>

// A rectangle of client pixels, from (left, top) up to but not including (right, bottom).
struct PixelBox
{
    int left;
    int top;
    int right;
    int bottom;
    friend bool operator==(const PixelBox &, const PixelBox &) = default;
};

// How a coast's plane lies on the chart: north up, the same plane units a pixel across and down,
// the centre at the middle of the box. Every layer of the chart places its points through it.
struct ChartView
{
    LocalXY centre;            // the plane point at the middle of the box
    double metresPerPixel = 1; // plane units a pixel (metres, on a coast read from a file)
    PixelBox box{};

    // The client pixel at a point of the plane. A point millions of pixels off the chart is held
    // at that distance, so every pixel stays a number the canvas can draw to.
    CoastPoint ToPixel(const LocalXY &point) const;
    // Each point's pixel, as ToPixel places it, into the pixels (as many as the points).
    void ToPixels(std::span<const LocalXY> points, std::span<CoastPoint> pixels) const;
};

// The view of a plane that is the chart's own pixels with y turned up: each point lands on its
// own pixel, whatever the box.
ChartView OwnPixels(PixelBox box);
