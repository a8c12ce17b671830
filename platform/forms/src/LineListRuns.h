#pragma once
#include "LineCoverage.h"

#include <QImage>
#include <QLine>

#include <cstdint>
#include <span>
#include <vector>

// The runs of a whole list of lines, kept for the list drawn last. The chart draws a long coast's
// water's edge as the same list of thousands of lines on every slider event, only in new colours:
// comparing the list's ends with the last one's costs far less than looking up every line, and
// its runs lie in one array in drawing order.
class LineListRuns
{
  public:
    // Whether the runs are those of these lines at this pen width on this drawing.
    bool Holds(const QImage &drawing, std::span<const QLine> lines, int penWidth) const;
    // Makes the runs those of these lines at this pen width on this drawing, learnt through
    // coverage when the list, the width or the drawing's size or ratio differ from the last.
    void Fit(LineCoverage &coverage, const QImage &drawing, std::span<const QLine> lines,
             int penWidth);

    // Line i's runs are runs[ends[i - 1]] up to runs[ends[i]] (from 0 for the first).
    const std::vector<PixelRun> &Runs() const { return runs; }
    const std::vector<std::uint32_t> &Ends() const { return ends; }

  private:
    std::vector<QLine> lines;
    int penWidth = 0;
    QSize deviceSize;
    qreal ratio = 0;
    std::vector<PixelRun> runs;
    std::vector<std::uint32_t> ends;
};
