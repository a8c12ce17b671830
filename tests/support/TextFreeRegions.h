#pragma once
// Where a picture of the window, or a map picture, has no text on it: what our own code draws
// alone, the same on every machine. Text comes from the machine's fonts, FreeType and Qt style,
// which may differ between machines though nothing is wrong.
#include "ChartLayout.h"
#include "FormDescription.h"
#include "PinnedBeachDiagram.h"
#include "TimeControlsLayout.h"
#include "Unit1Layout.h"
#include "WindowArrangement.h"

#include <QRect>
#include <QRegion>
#include <QSize>

#include <algorithm>

// The window's client area less every control on it, where the window puts them for a coast that
// fills it or not: the chart and the window's background. A label sizes itself to its caption in
// whatever font the machine gives it, so its band is left out from its left edge to the window's
// right and a little taller than laid out.
inline QRegion SurfaceWithoutControls(QSize clientSize, bool fillsWindow)
{
    QRegion surface(QRect(QPoint(0, 0), clientSize));
    const ClientSize client{clientSize.width(), clientSize.height()};
    for (const ControlPlace &place : WindowControlPlaces(fillsWindow, client)) {
        const auto control = std::find_if(
            Form1Layout.Controls.begin(), Form1Layout.Controls.end(),
            [&place](const ControlDescription &described) { return described.Name == place.name; });
        QRect covered(place.left, place.top, control->Width, control->Height);
        if (control->Kind == ControlKind::Label)
            covered.setCoords(place.left, place.top, clientSize.width(),
                              place.top + control->Height * 3 / 2);
        surface -= covered;
    }
    return surface;
}

inline QRegion WindowSurfaceWithoutText(QSize clientSize)
{
    return SurfaceWithoutControls(clientSize, false);
}

// The same with a coast file open: its scale bar's label, at the chart area's foot, is text too.
inline QRegion CoastWindowSurfaceWithoutText(QSize clientSize)
{
    const PixelBox chart =
        WindowChartArea(true, ClientSize{clientSize.width(), clientSize.height()});
    const QRect scaleBarStrip(chart.left, chart.bottom - ScaleBarStrip, chart.right - chart.left,
                              ScaleBarStrip);
    return SurfaceWithoutControls(clientSize, true) - scaleBarStrip;
}

// The same with a beach pinned: the compass points round its diagram and the figures on its card
// are text too.
inline QRegion CoastPinnedWindowSurfaceWithoutText(QSize clientSize)
{
    QRegion surface = CoastWindowSurfaceWithoutText(clientSize);
    const PinnedPlace place = PlacePinnedDiagram(
        WindowChartArea(true, ClientSize{clientSize.width(), clientSize.height()}));
    for (const PixelBox &box : place.points)
        surface -= QRect(QPoint(box.left, box.top), QPoint(box.right, box.bottom));
    const PixelBox &figures = place.figures;
    return surface -
           QRect(QPoint(figures.left, figures.top), QPoint(figures.right, figures.bottom));
}

// The same with a buoy record open: the time controls' row, whose label is text, left out too.
inline QRegion CoastTimeWindowSurfaceWithoutText(QSize clientSize)
{
    QRegion surface = CoastWindowSurfaceWithoutText(clientSize);
    for (const ControlPlace &place :
         WindowTimePlaces(ClientSize{clientSize.width(), clientSize.height()})) {
        const auto control = std::find_if(
            TimeControlsLayout.begin(), TimeControlsLayout.end(),
            [&place](const ControlDescription &described) { return described.Name == place.name; });
        surface -=
            QRect(place.left, place.top, clientSize.width() - place.left, control->Height * 3 / 2);
    }
    return surface;
}

// A map of exposure or fetch: all of it but the scale bar's strip at its foot, with its label.
inline QRegion MapWithoutScaleBarLabel(QSize size)
{
    return QRegion(0, 0, size.width(), size.height() - ScaleBarStrip);
}
