#pragma once
#include <QImage>
#include <QLine>

#include <unordered_map>
#include <vector>

// A row of device pixels that a stroke covers.
struct PixelRun
{
    int y;
    int x;
    int length;
};

// The device pixels a solid, unantialiased line covers, learnt from Qt's rasteriser the first
// time the line is drawn and replayed as runs after that. The chart draws the same few hundred
// lines over and over; stroking a wide pen costs far more than filling the runs it leaves.
class LineCoverage
{
  public:
    // The runs of this line, with this pen width and round ends, on a drawing of this device
    // size and pixel ratio, clipped to the drawing.
    const std::vector<PixelRun> &Runs(const QImage &drawing, QLine line, int penWidth);

  private:
    struct Key
    {
        QLine line;
        int penWidth;
        QSize deviceSize;
        qreal ratio;
        bool operator==(const Key &) const = default;
    };
    struct KeyHash
    {
        std::size_t operator()(const Key &key) const noexcept;
    };

    std::vector<PixelRun> Rasterise(const Key &key);

    std::unordered_map<Key, std::vector<PixelRun>, KeyHash> known;
    QImage scratch; // blank between uses
};
