#pragma once
#include "LoadedCoast.h"

#include <QImage>
#include <QRect>

#include <vector>

// The heat map of a sweep on a loaded coast: directions 0 to 359 down, segments across in coast
// order. A coast with more segments than the map has columns shares each column among
// neighbouring segments and shows the highest of them.
class CoastSweepPicture
{
  public:
    static constexpr int MaxColumns = 1440;
    static constexpr int RowHeight = 2;

    explicit CoastSweepPicture(std::size_t segments);

    // Colours the direction's row from the coast's current shore heights.
    void AddRow(int direction, const LoadedCoast &coast);

    // The grid's place in the picture, and the column a segment falls in.
    QRect GridRect() const;
    int ColumnOf(std::size_t segment) const;
    QRect LegendRect() const;

    // The finished picture with its axes and legend; needs a QGuiApplication for the fonts.
    QImage Draw(const QString &coastName, double seaWaveHeight) const;

  private:
    std::size_t segments;
    int columns;
    QImage grid;
    std::vector<double> binHeights;
};
