#pragma once
#include <QRect>
#include <QRegion>

#include <vector>

// The parts of a surface drawn on since the last repaint, kept as a grid of small square tiles.
// A chart event draws dozens of strokes scattered along the coast: their bounding box would
// repaint the controls that happen to lie inside it, and a region built stroke by stroke costs
// more than the strokes. Marking tiles costs next to nothing, and the region of marked tiles
// hugs the strokes.
class DirtyTiles
{
  public:
    static constexpr int TileSize = 16;

    void Mark(const QRect &area);
    bool IsEmpty() const { return empty; }
    // The marked tiles as a region, in the same coordinates as the areas marked; clears them.
    QRegion Take();

  private:
    void Grow(int columnsNeeded, int rowsNeeded);

    int columns = 0;
    int rows = 0;
    std::vector<bool> marked; // row by row
    bool empty = true;
};
