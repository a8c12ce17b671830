#pragma once
#include "SweepGrid.h"

#include <QImage>
#include <QRect>
#include <QSize>

#include <vector>

// Where the heat map puts things, in image pixels. The directions run down in ascending order,
// the segments across; each cell is one segment at one direction.
namespace SweepLayout {
inline constexpr int CellWidth = 16;
inline constexpr int CellHeight = 4;
inline constexpr int GridLeft = 76;
inline constexpr int GridTop = 64;
inline constexpr int GridWidth = SegmentCount * CellWidth;
inline constexpr int GridHeight = SweepDirectionCount * CellHeight;
// The legend bar shows the ramp from no height (left) to the largest height (right) in
// LegendSteps + 1 columns, so that each band of the ramp gets the same whole number of columns.
inline constexpr int LegendSteps = 448;
inline constexpr int LegendLeft = GridLeft;
inline constexpr int LegendTop = GridTop + GridHeight + 20;
inline constexpr int LegendHeight = 16;
inline constexpr int Width = GridLeft + GridWidth + 24;
inline constexpr int Height = LegendTop + LegendHeight + 44;
} // namespace SweepLayout

// The cell of the row'th direction from the top and segment's column.
QRect SweepCellRect(int row, int segment);

// The legend's colour bar; column c from its left shows height c against a largest height of
// SweepLayout::LegendSteps.
QRect SweepLegendRect();

// Draws the heat map of rows (one per direction, as EvaluateSweep gives them) for a wave height
// at sea: every cell in the window's ramp colour for its segment, the axes' labels and a legend
// of the ramp. Needs a QGuiApplication for the fonts.
QImage DrawSweepPicture(const std::vector<SweepRow> &rows, double seaWaveHeight);
