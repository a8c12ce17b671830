#include "SweepGrid.h"

#include "ShoreHeights.h"
#include "ShortestText.h"

#include <algorithm>
#include <iterator>

std::vector<SweepRow> EvaluateSweep(double seaWaveHeight)
{
    InitCoastModel();
    SeaWaveHeight = seaWaveHeight;

    std::vector<SweepRow> rows;
    rows.reserve(SweepDirectionCount);
    for (int direction = LowestSweepDirection; direction <= HighestSweepDirection; ++direction) {
        // The slider hands the model its position as a whole number of degrees.
        SwellDirection = direction;
        EvaluateShoreHeights();
        SweepRow &row = rows.emplace_back();
        row.direction = direction;
        row.maxShoreHeight = MaxShoreHeight;
        std::copy(std::begin(ShoreHeights), std::end(ShoreHeights), row.shoreHeights.begin());
    }
    return rows;
}

void WriteSweepCsv(const std::vector<SweepRow> &rows, std::ostream &out)
{
    out << "direction,max";
    for (int i = 0; i < SegmentCount; ++i)
        out << ",s" << i;
    out << '\n';

    for (const SweepRow &row : rows) {
        out << row.direction << ',' << ShortestText(row.maxShoreHeight);
        for (const double height : row.shoreHeights)
            out << ',' << ShortestText(height);
        out << '\n';
    }
}
