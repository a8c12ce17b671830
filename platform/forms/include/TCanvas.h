#pragma once
#include "Colours.h"
#include "TFont.h"
#include "TObject.h"

#include <cstddef>
#include <memory>
#include <span>
#include <string>
#include <vector>

class EllipseCoverage;
class FormSurface;
class LineCoverage;
class LineListRuns;

// The pen draws lines and ellipse outlines; it keeps its settings until they are changed.
struct TPen
{
    TColor Color = clBlack;
    int Width = 1;
};

// The brush fills ellipses and the box behind text.
struct TBrush
{
    TColor Color = clWhite;
};

// A line from (X1, Y1) to (X2, Y2) in a colour of its own, one of a list drawn together.
struct TCanvasLine
{
    int X1 = 0;
    int Y1 = 0;
    int X2 = 0;
    int Y2 = 0;
    TColor Color = clBlack;
};

// A corner of a polygon, in client pixels.
struct TCanvasPoint
{
    int X = 0;
    int Y = 0;
};

// One polygon of a list filled together: the next Count points of the list's, in a colour.
struct TCanvasPolygon
{
    std::size_t Count = 0;
    TColor Color = clWhite;
};

// A rectangle of client pixels, from Left to Right - 1 and Top to Bottom - 1.
struct TCanvasRect
{
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;
};

// An ellipse of a list drawn together, with its pen and brush colours.
struct TCanvasEllipse
{
    int X1 = 0;
    int Y1 = 0;
    int X2 = 0;
    int Y2 = 0;
    TColor PenColor = clBlack;
    TColor BrushColor = clWhite;
};

// Draws on a form's client surface in client pixels. Every stroke is solid and replaces the
// pixels under it (copy mode), without antialiasing, so drawing the same stroke again in the
// background colour rubs it out.
class TCanvas : public TObject
{
  public:
    explicit TCanvas(FormSurface &surface);
    ~TCanvas() override;

    TPen Pen;
    TBrush Brush;
    // The font text is drawn in, its colour included.
    TFont Font;

    void MoveTo(int x, int y);
    // A line from the current position to (x, y), both end pixels included; (x, y) then
    // becomes the current position. Wide pens have round ends.
    void LineTo(int x, int y);
    // The lines in their order, each with the pen's width in its own colour: the pixels, the
    // pen's colour and position after, and the part of the surface repainted are those of
    // MoveTo, Pen.Color and LineTo for each line in turn. A long list drawn again with the same
    // ends, as a coast's water's edge is on every event, costs far less than line by line; the
    // last few lists are kept, each with its pen width. A line in clNone is left out, the pen
    // ending as the last line drawn leaves it: the same list drawn in passes, each leaving out
    // other lines, keeps its runs.
    void Lines(std::span<const TCanvasLine> lines);
    // Lines the caller draws again, in the same places and before anything reads the drawing,
    // with a pen one pixel wider. A line of those the wider pen is known to cover whole (a short
    // line drawn away from the drawing's edges, at a pixel ratio whose strokes are checked) is
    // left out; the others are drawn as Lines draws them. The pen ends as Lines leaves it.
    void LinesCoveredLater(std::span<const TCanvasLine> lines);
    // The ellipse inscribed in the rectangle whose corners are (x1, y1) and (x2, y2), outlined
    // with the pen and filled with the brush. Like the rectangle of pixels from x1 to x2 - 1
    // and y1 to y2 - 1, the figure covers pixels from its left/top corner up to but not
    // including its right/bottom edge.
    void Ellipse(int x1, int y1, int x2, int y2);
    // The ellipses in their order, each as Ellipse draws it with the pen's width and its own
    // colours, which the pen and the brush keep after the last; one painter for them all.
    void Ellipses(std::span<const TCanvasEllipse> ellipses);

    // Fills the polygon through the points, closed back to the first, with the brush colour,
    // without an outline and without antialiasing.
    void FillPolygon(std::span<const TCanvasPoint> points);
    // The polygons in their order, each as FillPolygon fills it in its own colour, with one
    // painter for them all; a polygon wholly off the drawing is passed over. The brush keeps
    // its colour. With a clip, nothing outside it is filled.
    void FillPolygons(std::span<const TCanvasPoint> points,
                      std::span<const TCanvasPolygon> polygons);
    void FillPolygons(std::span<const TCanvasPoint> points,
                      std::span<const TCanvasPolygon> polygons, const TCanvasRect &clip);

    // Draws text in Font with its top-left corner at (x, y), on a box of TextWidth by
    // TextHeight pixels filled with the brush colour, and touches nothing outside that box: text
    // drawn again over older text of the same extent leaves no trace of the older one. The text
    // itself may be smoothed against the box.
    void TextOut(int x, int y, const std::string &text);
    // The pixels TextOut covers across and down.
    int TextWidth(const std::string &text) const;
    int TextHeight(const std::string &text) const;

    int PenX() const { return penX; }
    int PenY() const { return penY; }

  private:
    void FillPolygonsIn(std::span<const TCanvasPoint> points,
                        std::span<const TCanvasPolygon> polygons, const TCanvasRect *clip);

    FormSurface &surface;
    std::unique_ptr<LineCoverage> coverage;
    std::unique_ptr<EllipseCoverage> ellipseCoverage;
    // The lists drawn last, the most recent first.
    std::vector<std::unique_ptr<LineListRuns>> lastLists;
    int penX = 0;
    int penY = 0;
};
