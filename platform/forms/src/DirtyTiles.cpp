/*
 * Collects drawn-on areas as flags in a grid of tiles and hands them back as one region. Mark
 * grows the grid to reach an area and sets its tiles; Take joins the set tiles into rectangles and
 * clears them, so the next round starts from an empty grid of the same size.
 */
#include "DirtyTiles.h"

#include <algorithm>
#include <climits>

void DirtyTiles::Mark(const QRect &area)
{
    // Nothing left of or above the surface's corner can show.
    const QRect visible = area.intersected(QRect(0, 0, INT_MAX / 2, INT_MAX / 2));
    if (visible.isEmpty())
        return;
    // QRect's right and bottom are the last pixels inside, so both ends count: x from 10 to 40
    // marks columns 0 to 2.
    const int firstColumn = visible.left() / TileSize, lastColumn = visible.right() / TileSize;
    const int firstRow = visible.top() / TileSize, lastRow = visible.bottom() / TileSize;
    // Must come before the loop, which indexes with `columns`, a value that growing can change.
    Grow(lastColumn + 1, lastRow + 1);
    for (int row = firstRow; row <= lastRow; ++row)
        std::fill_n(marked.begin() + row * columns + firstColumn, lastColumn - firstColumn + 1,
                    true);
    empty = false;
}

QRegion DirtyTiles::Take()
{
    // Each row of tiles is one band of rectangles, left to right, none touching the next: the
    // order QRegion::setRects takes without sorting or merging.
    std::vector<QRect> rects;
    for (int row = 0; row < rows; ++row) {
        const auto first = marked.begin() + row * columns;
        for (int column = 0; column < columns;) {
            if (!first[column]) {
                ++column;
                continue;
            }
            const int start = column;
            // Neighbouring tiles join into one rectangle and are cleared on the way: columns 2 to
            // 4 give x 32, width 48.
            while (column < columns && first[column])
                first[column++] = false;
            rects.emplace_back(start * TileSize, row * TileSize, (column - start) * TileSize,
                               TileSize);
        }
    }
    empty = true;
    QRegion region;
    region.setRects(rects.data(), int(rects.size()));
    return region;
}

void DirtyTiles::Grow(int columnsNeeded, int rowsNeeded)
{
    if (columnsNeeded <= columns && rowsNeeded <= rows)
        return;
    // Each side keeps the larger extent, so a wide, flat area never cuts off rows marked earlier.
    const int newColumns = std::max(columns, columnsNeeded);
    const int newRows = std::max(rows, rowsNeeded);
    std::vector<bool> grown(std::size_t(newColumns) * std::size_t(newRows), false);
    // Rows are copied one at a time because a tile's index depends on the width: going from 4 to 6
    // columns, the start of row 1 moves from index 4 to 6.
    for (int row = 0; row < rows; ++row)
        std::copy_n(marked.begin() + row * columns, columns, grown.begin() + row * newColumns);
    marked = std::move(grown);
    columns = newColumns;
    rows = newRows;
}
