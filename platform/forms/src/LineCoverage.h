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
    // The same runs added to the end of a list.
    void AddRuns(const QImage &drawing, QLine line, int penWidth, std::vector<PixelRun> &runs);

    // Whether the line one pixel wider covers every pixel of this one, known without drawing
    // either: true only for a line of a few pixels, drawn whole away from the drawing's edges at a
    // pen width and pixel ratio whose every such line the platform's tests check against Qt.
    static bool CoveredByWider(const QImage &drawing, QLine line, int penWidth);
    static constexpr int MaxCoveredSpan = 16;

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

    // The runs of the line's shape from its first end, when a move by whole pixels moves its
    // pixels with it; none otherwise.
    const std::vector<PixelRun> *Shape(const QImage &drawing, QLine line, int penWidth);
    // The runs of a line Qt draws clipped at the drawing's edges, learnt where it lies.
    const std::vector<PixelRun> &Known(const QImage &drawing, QLine line, int penWidth);
    std::vector<PixelRun> Rasterise(const Key &key);
    // The runs of a line from the origin, the device pixel at the origin at (0, 0).
    std::vector<PixelRun> RasteriseShape(const Key &key);
    static void Place(const std::vector<PixelRun> &shape, const QImage &drawing, QPoint at,
                      std::vector<PixelRun> &runs);

    std::unordered_map<Key, std::vector<PixelRun>, KeyHash> known;
    // At a whole-number pixel ratio a line moved by whole pixels covers the same pixels moved with
    // it: the lines of a coast seen from afar, thousands of them a few pixels long, come in a few
    // hundred shapes, learnt once wherever a view puts them.
    std::unordered_map<Key, std::vector<PixelRun>, KeyHash> shapes;
    // The shortest lines, which a coast seen from afar is made of, found by their shape alone
    // without hashing: each slot learnt once. A line of no length covers no pixel at all, so
    // whether a slot is learnt is kept apart from its runs.
    std::vector<std::vector<PixelRun>> shortShapes;
    std::vector<bool> shortShapeLearnt;
    std::vector<PixelRun> placed;
    QImage scratch;      // blank between uses
    QImage shapeScratch; // blank between uses
};
