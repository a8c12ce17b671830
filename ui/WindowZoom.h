#pragma once

// Zooming and panning the chart of a coast read from a file, each a change of its view alone.
// Each is true when the view changed and the chart must be drawn again; the built-in coast does
// not zoom, and a zoom past its limits (the whole coast, about a metre a pixel) changes nothing.

// One notch of the wheel zooms in this much; a turn towards the user zooms out as much.
inline constexpr double NotchZoom = 1.25;
// A press of + or - zooms about the chart's middle by this much.
inline constexpr double KeyZoom = NotchZoom * NotchZoom;
inline constexpr double DoubleClickZoom = 2;
// The arrow keys move the map this many pixels.
inline constexpr int KeyPan = 64;

// The point of the coast at the client point (x, y) stays there.
bool ZoomWindowCoastAbout(int x, int y, double factor);
bool ZoomWindowCoastAboutMiddle(double factor);
// The map follows a drag of (dx, dy) pixels.
bool PanWindowCoast(int dx, int dy);
// The coast as it was laid out when shown: whole, or the box of the Earth asked for.
bool FitWindowCoast();
