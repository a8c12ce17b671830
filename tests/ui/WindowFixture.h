#pragma once
#include "Unit1.h"

#include <QColor>
#include <QImage>
#include <QPoint>

#include <memory>

class QWidget;

// A main window of its own for one test: the model back at its start-up state, and Form1 and the
// chart's canvas pointing at this window.
std::unique_ptr<TForm1> BuildWindow();

// Shows the window as the program does and waits until it is on the screen.
bool ShowWindow(TForm1 &form);

// What the chart has drawn, laid over the window's navy background as the screen shows it, so a
// stroke rubbed out in navy looks the same as no stroke at all.
QImage ChartOverNavy(const TForm1 &form);
QColor ChartPixel(const TForm1 &form, QPoint at);
// True when the chart holds no stroke at all, not even a navy one.
bool ChartIsEmpty(const TForm1 &form);

// Moves a slider to a position as the user does with one key press and release: the slider
// raises its change at the step and again at the end of the move.
void MoveSliderTo(TTrackBar *trackBar, int position);

inline const QColor Navy(0, 0, 128);
inline const QColor White(255, 255, 255);
inline const QColor Fuchsia(255, 0, 255);
inline const QColor Black(0, 0, 0);
inline const QColor Yellow(255, 255, 0);

// Where the chart draws what, in client pixels.
inline const QPoint Hub(90, 260);
// The middle of the yellow beach line of segment 4, which only the coastline plot draws.
inline const QPoint BeachLineOfSegment4(153, 115);

// The middle of segment i's water's edge on the chart.
QPoint SegmentMiddle(int segment);
