/*
 * Keeps one line list's pixel runs in a single array, rebuilt through the coverage table only when
 * the lines, pen width, drawing size or pixel ratio differ.
 */
#include "LineListRuns.h"

#include <algorithm>

bool LineListRuns::Holds(const QImage &drawing, std::span<const QLine> newLines,
                         int newPenWidth) const
{
    return newPenWidth == penWidth && drawing.size() == deviceSize &&
           drawing.devicePixelRatio() == ratio && std::ranges::equal(newLines, lines);
}

void LineListRuns::Fit(LineCoverage &coverage, const QImage &drawing,
                       std::span<const QLine> newLines, int newPenWidth)
{
    if (Holds(drawing, newLines, newPenWidth))
        return;
    lines.assign(newLines.begin(), newLines.end());
    penWidth = newPenWidth;
    deviceSize = drawing.size();
    ratio = drawing.devicePixelRatio();
    runs.clear();
    ends.clear();
    ends.reserve(lines.size());
    for (const QLine &line : lines) {
        coverage.AddRuns(drawing, line, penWidth, runs);
        // Each end is a running total: lines of 3, 0 and 2 runs give 3, 3, 5, so a line without
        // runs keeps its entry.
        ends.push_back(static_cast<std::uint32_t>(runs.size()));
    }
}
