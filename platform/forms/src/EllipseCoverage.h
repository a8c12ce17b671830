#pragma once
#include "LineCoverage.h"

#include <QImage>
#include <QRect>

#include <functional>
#include <unordered_map>
#include <vector>

class QPainter;

// The device pixels an unantialiased ellipse covers, its outline's and its fill's apart, learnt
// from Qt's rasteriser once for each size and pen width and replayed as runs wherever an ellipse
// of that shape is drawn whole inside the drawing. A long coast's chart draws thousands of small
// markers in a few shapes; stroking each costs far more than filling its runs.
class EllipseCoverage
{
  public:
    // Paints an ellipse on a painter set up as the canvas sets up its own, at the origin of the
    // image it is given, outline and fill in the colours given.
    using Painting = std::function<void(QPainter &painter, QRgb outline, QRgb fill)>;

    struct Runs
    {
        std::vector<PixelRun> outline;
        std::vector<PixelRun> fill;
    };

    // The runs of the ellipse inscribed in the rectangle (its width and height those of the
    // canvas's corners, the right and bottom corner outside it), placed on the drawing; none when
    // the ellipse is not drawn whole inside the drawing at a whole-number pixel ratio, to be
    // painted by Qt itself. `paint` draws it at the origin.
    const Runs *Placed(const QImage &drawing, QRect corners, int penWidth, const Painting &paint);

  private:
    struct Key
    {
        QSize size;
        int penWidth;
        int ratio;
        bool operator==(const Key &) const = default;
    };
    struct KeyHash
    {
        std::size_t operator()(const Key &key) const noexcept;
    };

    Runs Learn(const Key &key, const Painting &paint);

    std::unordered_map<Key, Runs, KeyHash> shapes;
    Runs placed;
    QImage scratch;
};
