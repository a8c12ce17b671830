/*
 * Turns a TColor into a QColor: two particular values are looked up in the application's palette,
 * all others are unpacked byte by byte.
 */
#include "ColourConversion.h"

#include <QGuiApplication>
#include <QPalette>

QColor ToQColor(TColor colour)
{
    if (colour == clActiveCaption)
        return QGuiApplication::palette().color(QPalette::Active, QPalette::Highlight);
    if (colour == clWindowText)
        return QGuiApplication::palette().color(QPalette::Active, QPalette::WindowText);
    // Red sits in the lowest byte, so 0x0000FF is pure red and 0xFF0000 pure blue.
    return QColor(int(colour & 0xFF), int((colour >> 8) & 0xFF), int((colour >> 16) & 0xFF));
}
