/*
 * Draws on a form's canvas and checks the result pixel by pixel, and checks when the window
 * repaints because of it. Strokes go through the form's canvas and are read back in three ways:
 * the drawing alone, the surface painted afresh over its background, and what the window really
 * shows after its own repaints. Expected pixels come from sets written out by hand, from geometry,
 * from a second form drawn the plain way, or from Qt's own painter. Tests that concern repaints
 * first show the form and wait until it is exposed, then let the event loop turn, since paints
 * arrive through it.
 */
#include "../support/DifferingPixels.h"
#include "FormSurface.h"
#include "FormWindow.h"
#include "TForm.h"

#include <QPainter>
#include <QPolygon>
#include <QtTest>

#include <array>
#include <random>
#include <set>
#include <utility>

using Pixels = std::set<std::pair<int, int>>;
// Lets a set of pixels be a column of test data. The alias above is needed because the macro takes
// one argument, and the commas in the full type would split it.
Q_DECLARE_METATYPE(Pixels)

namespace {

// qRgb gives full alpha, so a pixel equal to one of these is opaque as well: an untouched,
// transparent pixel does not count as Black.
const QRgb Navy = qRgb(0, 0, 128);
const QRgb Red = qRgb(255, 0, 0);
const QRgb White = qRgb(255, 255, 255);
const QRgb Black = qRgb(0, 0, 0);

// The pixels of the drawing that hold this colour.
Pixels PixelsOf(const QImage &image, QRgb colour)
{
    Pixels found;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) == colour)
                found.insert({x, y});
    return found;
}

// The pixels that hold anything at all, whatever the colour. Strokes of a wrong or blended colour
// show up here, though PixelsOf would miss them.
Pixels DrawnPixels(const QImage &image)
{
    Pixels found;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) != 0)
                found.insert({x, y});
    return found;
}

// Both ends are included: Row(5, 5, 15) holds 11 pixels. With fromX beyond toX the set is empty.
Pixels Row(int y, int fromX, int toX)
{
    Pixels row;
    for (int x = fromX; x <= toX; ++x)
        row.insert({x, y});
    return row;
}

// Counts the paints of the surface that cover a point.
class PaintWatch : public QObject
{
  public:
    // Counting starts here, so a paint already asked for but not yet delivered counts too. The
    // point is in the widget's own coordinates.
    PaintWatch(QWidget *widget, QPoint point) : point(point) { widget->installEventFilter(this); }
    int Paints = 0;

  protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        // A paint of some other part of the surface is left out. The type is tested first because
        // the cast holds for paint events only.
        if (event->type() == QEvent::Paint &&
            static_cast<QPaintEvent *>(event)->region().contains(point))
            ++Paints;
        // False passes the event on, so the widget still paints itself while watched.
        return false;
    }

  private:
    QPoint point;
};

} // namespace

// The form is not shown by the fixture, as the canvas can be drawn on and read back without a
// window on the screen. Tests that need repaints show it themselves.
class CanvasTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<TForm> form;

    // The strokes alone, with alpha 0 where nothing was drawn; Screen has the form's background
    // behind them.
    QImage Drawing() const { return form->Surface()->Drawing(); }
    QImage Screen() const { return form->Surface()->grab().toImage(); }
    // What the window shows as its repaints so far have left it, unlike Screen, which paints
    // the surface afresh.
    QImage Shown() const
    {
        // grabWindow takes a rectangle relative to the window, so the surface's corner is mapped
        // into the window first; a frame around the surface then stays out of the picture.
        QWidget *window = form->Window();
        const QRect surface(form->Surface()->mapTo(window, QPoint(0, 0)), form->Surface()->size());
        return window->screen()
            ->grabWindow(window->winId(), surface.x(), surface.y(), surface.width(),
                         surface.height())
            .toImage();
    }
    // How many pixels the window shows otherwise than a fresh paint would, 0 when its repaints
    // have caught up. Sizes that differ give -1, which is never taken for a match and keeps the
    // loops below from reading outside the smaller image.
    int PixelsShownDifferently() const
    {
        const QImage shown = Shown(), fresh = Screen();
        if (shown.size() != fresh.size())
            return -1;
        int differing = 0;
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x)
                differing += shown.pixel(x, y) != fresh.pixel(x, y);
        return differing;
    }

  private slots:
    // Qt Test runs this before each test function, and again for each row of its data, so pen,
    // brush and drawing start anew every time.
    void init()
    {
        form = std::make_unique<TForm>();
        form->Color = clNavy;
        form->Width = 400;
        form->Height = 320;
    }
    void cleanup() { form.reset(); }

    // Also shows that a new drawing is wholly transparent, which DrawnPixels relies on in the
    // other tests.
    void startsWithBlackOnePixelPenAndWhiteBrush()
    {
        QCOMPARE(form->Canvas->Pen.Color, clBlack);
        QCOMPARE(form->Canvas->Pen.Width, 1);
        QCOMPARE(form->Canvas->Brush.Color, clWhite);
        QVERIFY(DrawnPixels(Drawing()).empty());
    }

    // Both end points belong to the line whichever way it is drawn, so "right to left" expects the
    // same 11 pixels as "horizontal". A line to where the pen already stands is one pixel, not
    // none.
    void onePixelLineCoversBothEnds_data()
    {
        QTest::addColumn<QPoint>("from");
        QTest::addColumn<QPoint>("to");
        QTest::addColumn<Pixels>("pixels");
        QTest::newRow("horizontal") << QPoint(5, 5) << QPoint(15, 5) << Row(5, 5, 15);
        QTest::newRow("right to left") << QPoint(15, 5) << QPoint(5, 5) << Row(5, 5, 15);
        Pixels column, diagonal, antiDiagonal;
        // Seven pixels each, ends included: the column runs from (30, 10) to (30, 16), the
        // anti-diagonal from (60, 10) to (54, 16).
        for (int i = 0; i <= 6; ++i) {
            column.insert({30, 10 + i});
            diagonal.insert({40 + i, 10 + i});
            antiDiagonal.insert({60 - i, 10 + i});
        }
        QTest::newRow("vertical") << QPoint(30, 10) << QPoint(30, 16) << column;
        QTest::newRow("diagonal") << QPoint(40, 10) << QPoint(46, 16) << diagonal;
        QTest::newRow("anti-diagonal") << QPoint(60, 10) << QPoint(54, 16) << antiDiagonal;
        QTest::newRow("single point") << QPoint(7, 9) << QPoint(7, 9) << Pixels{{7, 9}};
    }
    void onePixelLineCoversBothEnds()
    {
        QFETCH(QPoint, from);
        QFETCH(QPoint, to);
        QFETCH(Pixels, pixels);
        form->Canvas->Pen.Color = clRed;
        form->Canvas->MoveTo(from.x(), from.y());
        form->Canvas->LineTo(to.x(), to.y());
        // The first check finds pixels too many or too few in any colour, the second that all of
        // them are pure red, with no blended edges.
        QCOMPARE(DrawnPixels(Drawing()), pixels);
        QCOMPARE(PixelsOf(Drawing(), Red), pixels);
        // LineTo leaves the pen at the line's end, from where the next LineTo would go on.
        QCOMPARE(form->Canvas->PenX(), to.x());
        QCOMPARE(form->Canvas->PenY(), to.y());
    }

    void shallowLineHasOnePixelPerColumn()
    {
        form->Canvas->MoveTo(10, 20);
        form->Canvas->LineTo(110, 57);
        const Pixels drawn = DrawnPixels(Drawing());
        // Columns 10 to 110, both included, make 101.
        QCOMPARE(int(drawn.size()), 101);
        // Each pixel is one the line passes through, seen at the middle of the pixel's column.
        for (const auto &[x, y] : drawn) {
            // The line falls 37 rows over 100 columns. In column 10 its middle, 10.5, gives
            // 20.185, and pixel 20 has its middle at 20.5, which is 0.315 away. In the last column
            // the middle would lie past the end, so it is held at 110: that gives 57, and pixel 57
            // is exactly 0.5 away, the most allowed. The 1e-9 is room for rounding.
            const double ideal = 20 + (std::min(x + 0.5, 110.0) - 10) * 37.0 / 100.0;
            QVERIFY2(std::abs(y + 0.5 - ideal) <= 0.5 + 1e-9,
                     qPrintable(QString("x %1 y %2").arg(x).arg(y)));
        }
        QVERIFY(drawn.count({10, 20}));
        QVERIFY(drawn.count({110, 57}));
    }

    void widePenHasRoundEnds()
    {
        form->Canvas->Pen.Width = 9;
        form->Canvas->MoveTo(20, 20);
        form->Canvas->LineTo(60, 20);
        const Pixels drawn = DrawnPixels(Drawing());
        // As many rows as the pen is wide across the middle of the stroke.
        int rows = 0;
        // Column 40 is halfway along the stroke, far from both round ends, so only the pen's width
        // counts there.
        for (int y = 0; y < 40; ++y)
            rows += int(drawn.count({40, y}));
        QCOMPARE(rows, 9);
        // Seven rows about the line must be covered; on which side the other two of the nine lie
        // is left open.
        for (int y = 17; y <= 23; ++y)
            QVERIFY(drawn.count({40, y}));
        // The ends reach past the end points along the line, but not into the corners a square
        // end would fill.
        QVERIFY(drawn.count({17, 20}));
        // With a radius of 4.5 about (60, 20), a pixel 3 to the side is inside the round end. The
        // corner pixels below are 4 across and 4 down, about 5.7 away, and so outside it.
        QVERIFY(drawn.count({63, 20}));
        for (const auto &[x, y] : {std::pair{16, 16}, {16, 24}, {64, 16}, {64, 24}})
            QVERIFY(!drawn.count({x, y}));
        // Six pixels beyond the end point is more than the pen's radius, so the stroke must not
        // reach there.
        QVERIFY(!drawn.count({14, 20}));
        QVERIFY(!drawn.count({66, 20}));
    }

    void ellipseIsInscribedOutlinedAndFilled_data()
    {
        QTest::addColumn<int>("penWidth");
        QTest::addColumn<QPoint>("corner1");
        QTest::addColumn<QPoint>("corner2");
        // A box of 12 by 12 pixels, small enough that each step in pen width matters for how the
        // outline fits.
        for (int width : {1, 2, 3, 4})
            QTest::addRow("hub, pen %d", width) << width << QPoint(84, 254) << QPoint(96, 266);
        QTest::newRow("wide ellipse, pen 1") << 1 << QPoint(10, 10) << QPoint(50, 30);
        // The corners may come in any order; the test sorts them before it works out the expected
        // box.
        QTest::newRow("corners reversed") << 2 << QPoint(50, 30) << QPoint(10, 10);
    }
    void ellipseIsInscribedOutlinedAndFilled()
    {
        QFETCH(int, penWidth);
        QFETCH(QPoint, corner1);
        QFETCH(QPoint, corner2);
        form->Canvas->Pen.Width = penWidth;
        form->Canvas->Ellipse(corner1.x(), corner1.y(), corner2.x(), corner2.y());

        const QImage drawing = Drawing();
        const int x1 = std::min(corner1.x(), corner2.x()), y1 = std::min(corner1.y(), corner2.y());
        // The right and bottom corner are excluded, as from a rectangle of pixels.
        const int x2 = std::max(corner1.x(), corner2.x()), y2 = std::max(corner1.y(), corner2.y());
        // Starting from the far extremes, the first pixel sets all four bounds. If nothing was
        // drawn they stay as they are and the comparisons fail.
        int minX = INT_MAX, minY = INT_MAX, maxX = INT_MIN, maxY = INT_MIN;
        for (const auto &[x, y] : DrawnPixels(drawing)) {
            minX = std::min(minX, x), maxX = std::max(maxX, x);
            minY = std::min(minY, y), maxY = std::max(maxY, y);
        }
        // The outline grows inwards, not outwards: for the hub from 84 to 96 the columns used are
        // 84 to 95 with every pen width.
        QCOMPARE(minX, x1);
        QCOMPARE(maxX, x2 - 1);
        QCOMPARE(minY, y1);
        QCOMPARE(maxY, y2 - 1);
        // The middle row and column are where the outline touches the box, so the four edge pixels
        // there must have the pen's colour and the centre the brush's.
        const int midX = (x1 + x2) / 2, midY = (y1 + y2) / 2;
        QCOMPARE(drawing.pixel(midX, midY), White);
        QCOMPARE(drawing.pixel(x1, midY), Black);
        QCOMPARE(drawing.pixel(x2 - 1, midY), Black);
        QCOMPARE(drawing.pixel(midX, y1), Black);
        QCOMPARE(drawing.pixel(midX, y2 - 1), Black);
        QCOMPARE(qAlpha(drawing.pixel(x1, y1)), 0); // a circle, not a square
        // The first pixel inside the outline on the middle row, which the outline must leave to
        // the brush: for the hub with pen 4 that is column 88.
        QCOMPARE(drawing.pixel(x1 + penWidth, midY), White);
    }

    // Drawing must not change the settings, and each shape must use its own: the line the pen's
    // colour, the inside of the ellipse the brush's.
    void penAndBrushKeepTheirSettings()
    {
        form->Canvas->Pen.Color = clYellow;
        form->Canvas->Pen.Width = 3;
        form->Canvas->Brush.Color = clBlue;
        form->Canvas->MoveTo(10, 10);
        form->Canvas->LineTo(50, 10);
        form->Canvas->Ellipse(100, 100, 140, 140);
        QCOMPARE(form->Canvas->Pen.Color, clYellow);
        QCOMPARE(form->Canvas->Pen.Width, 3);
        QCOMPARE(form->Canvas->Brush.Color, clBlue);
        QCOMPARE(Drawing().pixel(30, 10), qRgb(255, 255, 0));
        QCOMPARE(Drawing().pixel(120, 120), qRgb(0, 0, 255));
    }

    // A stroke drawn again in the background colour with the same pen or a wider one leaves no
    // pixel of the earlier stroke.
    void rubOutWithSameOrWiderPenRemovesStroke()
    {
        // A fixed seed, so that a failure comes again on the next run.
        std::mt19937 random(20240601);
        std::uniform_int_distribution<int> coordinate(0, 300);
        std::uniform_int_distribution<int> width(1, 9);
        std::uniform_int_distribution<int> extra(0, 3);
        for (int round = 0; round < 400; ++round) {
            form->Surface()->ClearDrawing();
            const int x1 = coordinate(random), y1 = coordinate(random);
            const int x2 = coordinate(random), y2 = coordinate(random);
            const int penWidth = width(random);
            // From the same width up to 3 more, so the rubbing pen is never the narrower one.
            const int rubWidth = penWidth + extra(random);

            form->Canvas->Pen.Color = clRed;
            form->Canvas->Pen.Width = penWidth;
            form->Canvas->MoveTo(x1, y1);
            form->Canvas->LineTo(x2, y2);
            const Pixels stroke = PixelsOf(Drawing(), Red);
            // With no red pixels the loop at the end would check nothing and the round would pass
            // unearned.
            QVERIFY(!stroke.empty());

            // The form's background colour. Rubbing out paints over the stroke rather than making
            // it transparent, so the pixels are compared with Navy and not by their alpha.
            form->Canvas->Pen.Color = clNavy;
            form->Canvas->Pen.Width = rubWidth;
            // Needed again because the first LineTo left the pen at the far end.
            form->Canvas->MoveTo(x1, y1);
            form->Canvas->LineTo(x2, y2);
            const QImage after = Drawing();
            for (const auto &[x, y] : stroke)
                QVERIFY2(after.pixel(x, y) == Navy,
                         qPrintable(QString("(%1,%2)-(%3,%4) pen %5 rubbed with %6 left (%7,%8)")
                                        .arg(x1)
                                        .arg(y1)
                                        .arg(x2)
                                        .arg(y2)
                                        .arg(penWidth)
                                        .arg(rubWidth)
                                        .arg(x)
                                        .arg(y)));
        }
    }

    void strokeShowsOverBackgroundAtOnce()
    {
        form->Show();
        QVERIFY(QTest::qWaitForWindowExposed(form->Window()));
        PaintWatch watch(form->Surface(), QPoint(60, 40));
        form->Canvas->Pen.Color = clRed;
        form->Canvas->MoveTo(20, 40);
        form->Canvas->LineTo(100, 40);
        // The repaint comes through the event loop, which this wait turns. Only the stroke can
        // satisfy it without the test asking for a repaint.
        QTRY_VERIFY(watch.Paints > 0);
        const QImage screen = Screen();
        QCOMPARE(screen.pixel(60, 40), Red);
        QCOMPARE(screen.pixel(60, 45), Navy);
    }

    // Strokes all over the surface, long and short, thin and wide, some off its edges, drawn in
    // bursts with the loop turning between them: the window must end up showing all of them.
    void scatteredStrokesAllReachTheScreen()
    {
        form->Show();
        QVERIFY(QTest::qWaitForWindowExposed(form->Window()));
        std::mt19937 random(7);
        // The surface is at most 400 by 320, so points fall up to 30 pixels or more outside it on
        // every side.
        std::uniform_int_distribution<int> x(-30, 430), y(-30, 350), width(1, 9),
            colour(0, 0xffffff);
        for (int burst = 0; burst < 10; ++burst) {
            for (int stroke = 0; stroke < 20; ++stroke) {
                form->Canvas->Pen.Color = TColor(colour(random));
                form->Canvas->Pen.Width = width(random);
                form->Canvas->MoveTo(x(random), y(random));
                // Every fifth stroke, four in a burst, is an ellipse, with corners in any order.
                if (stroke % 5 == 0)
                    form->Canvas->Ellipse(x(random), y(random), x(random), y(random));
                else
                    form->Canvas->LineTo(x(random), y(random));
            }
            // The drawing is not cleared between bursts, so a part missed by an earlier repaint
            // still counts here. The wait turns the event loop until the window has caught up.
            QTRY_COMPARE(PixelsShownDifferently(), 0);
        }
    }

    // Drawing a stroke again over itself changes no pixel and asks for no repaint.
    void strokeDrawnAgainIsNotRepainted()
    {
        form->Show();
        QVERIFY(QTest::qWaitForWindowExposed(form->Window()));
        form->Canvas->Pen.Color = clRed;
        form->Canvas->Pen.Width = 5;
        form->Canvas->MoveTo(20, 40);
        form->Canvas->LineTo(100, 40);
        // Set up before the event loop turns again, so the first stroke's repaint is still to come
        // and is counted.
        PaintWatch watch(form->Surface(), QPoint(60, 40));
        QTRY_VERIFY(watch.Paints > 0);
        const int paintsAfterFirst = watch.Paints;

        form->Canvas->MoveTo(20, 40);
        form->Canvas->LineTo(100, 40);
        // Gives a repaint asked for by the second stroke the chance to arrive; without these turns
        // the count would be unchanged even if one were waiting.
        for (int turn = 0; turn < 5; ++turn)
            QCoreApplication::processEvents();
        QCOMPARE(watch.Paints, paintsAfterFirst);

        // The same line in another colour does change pixels and must be repainted, which also
        // proves that the watch was still counting above.
        form->Canvas->Pen.Color = clWhite;
        form->Canvas->MoveTo(20, 40);
        form->Canvas->LineTo(100, 40);
        QTRY_VERIFY(watch.Paints > paintsAfterFirst);
        QCOMPARE(Shown().pixel(60, 40), White);
    }

    // A list of lines, dense enough that most overlap, drawn round after round in new colours as
    // a coast's water's edge is: each round's pixels, pen and repaints are those of drawing the
    // lines one by one, whether the list's ends stay or one of them moves. In passes, each round
    // draws the list three times as a coast with the answer on top does (all of it at the pen's
    // width, then a 1-pixel pass and another at the pen's width, each leaving out in clNone the
    // lines the other draws): the lines left out are not drawn.
    void linesDrawAsOneByOne_data()
    {
        QTest::addColumn<int>("penWidth");
        QTest::addColumn<bool>("moveAnEnd");
        QTest::addColumn<bool>("inPasses");
        QTest::newRow("5 px, same ends") << 5 << false << false;
        QTest::newRow("5 px, an end moves") << 5 << true << false;
        QTest::newRow("1 px, an end moves") << 1 << true << false;
        QTest::newRow("9 px, same ends") << 9 << false << false;
        QTest::newRow("3 px in passes, same ends") << 3 << false << true;
        QTest::newRow("3 px in passes, an end moves") << 3 << true << true;
    }
    void linesDrawAsOneByOne()
    {
        QFETCH(int, penWidth);
        QFETCH(bool, moveAnEnd);
        QFETCH(bool, inPasses);
        // The reference for the pixels. It is never shown, as only its drawing is read.
        TForm oneByOne;
        oneByOne.Color = clNavy;
        oneByOne.Width = form->Width;
        oneByOne.Height = form->Height;
        form->Show();
        QVERIFY(QTest::qWaitForWindowExposed(form->Window()));

        std::mt19937 random(11);
        // 400 lines of at most 3 pixels each way, all starting within 101 by 101 pixels, so with a
        // wide pen most lie over others and the order of drawing shows.
        std::uniform_int_distribution<int> x(30, 130), y(30, 130), step(-3, 3), pick(0, 3);
        const TColor palette[] = {clRed, clWhite, clYellow, clBlack};
        std::vector<TCanvasLine> lines(400);
        for (TCanvasLine &line : lines) {
            line.X1 = x(random);
            line.Y1 = y(random);
            line.X2 = line.X1 + step(random);
            line.Y2 = line.Y1 + step(random);
        }
        for (int round = 0; round < 4; ++round) {
            for (TCanvasLine &line : lines)
                line.Color = palette[pick(random)];
            // Rounds 0 and 1 have the same ends, round 2 moves one end of a single line, and round
            // 3 keeps the moved end: both a changed list and an unchanged one follow earlier
            // rounds.
            if (moveAnEnd && round == 2)
                lines[200].X2 += 4;
            std::vector<std::pair<int, std::vector<TCanvasLine>>> passes{{penWidth, lines}};
            if (inPasses) {
                std::vector<TCanvasLine> thin = lines, wide = lines;
                // Black lines are taken out of the wide pass and the others out of the thin one,
                // so each line is drawn in exactly one of the two.
                for (std::size_t i = 0; i < lines.size(); ++i)
                    (lines[i].Color == clBlack ? wide : thin)[i].Color = clNone;
                passes = {{penWidth, lines}, {1, thin}, {penWidth, wide}};
            }
            // The last line really drawn, across all passes. It points into passes, which lives
            // until the end of the round.
            const TCanvasLine *last = nullptr;
            for (const auto &[width, pass] : passes) {
                form->Canvas->Pen.Width = width;
                form->Canvas->Lines(pass);
                oneByOne.Canvas->Pen.Width = width;
                for (const TCanvasLine &line : pass) {
                    // The reference leaves these out by hand, so Lines must neither draw them nor
                    // let them move the pen or set its colour.
                    if (line.Color == clNone)
                        continue;
                    oneByOne.Canvas->MoveTo(line.X1, line.Y1);
                    oneByOne.Canvas->Pen.Color = line.Color;
                    oneByOne.Canvas->LineTo(line.X2, line.Y2);
                    last = &line;
                }
            }
            // The lines lie well inside both drawings; the shown form's is a frame smaller.
            const QRect area(0, 0, 200, 200);
            // Only equal pixels in equal order of overlap give 0 here; the reference has each line
            // drawn over the ones before it.
            QCOMPARE(
                DifferingPixels(Drawing().copy(area), oneByOne.Surface()->Drawing().copy(area)), 0);
            // Must come before the pointer is used below.
            QVERIFY(last != nullptr);
            // Lines leaves the pen as the single calls would: with the colour of the last line
            // drawn and at its second end.
            QCOMPARE(form->Canvas->Pen.Color, last->Color);
            QCOMPARE(form->Canvas->PenX(), last->X2);
            QCOMPARE(form->Canvas->PenY(), last->Y2);
            QTRY_COMPARE(PixelsShownDifferently(), 0);
        }
    }

    // Polygons fill what Qt fills for them, none of the drawing where they have no inside: a
    // polygon in one row or one column of pixels, or all in one pixel.
    void polygonsFillAsQtDoes_data()
    {
        QTest::addColumn<QPolygon>("polygon");
        QTest::addColumn<QRect>("clip"); // none where null
        // A QRect made from two points includes both, so this clip covers columns 30 to 69 and
        // rows 25 to 99.
        QTest::newRow("triangle, clipped")
            << QPolygon({{20, 20}, {90, 35}, {40, 110}}) << QRect(QPoint(30, 25), QPoint(69, 99));
        QTest::newRow("past the edge, clipped")
            << QPolygon({{-40, -30}, {60, 10}, {20, 70}}) << QRect(QPoint(0, 0), QPoint(39, 49));
        QTest::newRow("clipped away")
            << QPolygon({{20, 20}, {90, 35}, {40, 110}}) << QRect(QPoint(100, 0), QPoint(150, 150));
        QTest::newRow("triangle") << QPolygon({{20, 20}, {90, 35}, {40, 110}}) << QRect();
        QTest::newRow("all in one pixel")
            << QPolygon({{50, 50}, {50, 50}, {50, 50}, {50, 50}}) << QRect();
        QTest::newRow("one row") << QPolygon({{30, 60}, {80, 60}, {55, 60}}) << QRect();
        QTest::newRow("one column") << QPolygon({{70, 10}, {70, 90}, {70, 40}}) << QRect();
        QTest::newRow("two rows") << QPolygon({{30, 60}, {80, 61}, {55, 60}}) << QRect();
        QTest::newRow("two columns") << QPolygon({{70, 10}, {71, 90}, {70, 40}}) << QRect();
        QTest::newRow("a sliver") << QPolygon({{10, 10}, {150, 12}, {11, 11}}) << QRect();
        QTest::newRow("crossing itself")
            << QPolygon({{20, 20}, {120, 90}, {120, 20}, {20, 90}}) << QRect();
        QTest::newRow("past the edge") << QPolygon({{-40, -30}, {60, 10}, {20, 70}}) << QRect();
        QTest::newRow("beyond the drawing")
            << QPolygon({{-90, -90}, {-30, -80}, {-60, -20}}) << QRect();
    }
    void polygonsFillAsQtDoes()
    {
        QFETCH(QPolygon, polygon);
        QFETCH(QRect, clip);
        // A copy of the empty drawing, so size and format match the canvas's own.
        QImage expected = Drawing();
        {
            // The inner block ends the painter before the image is compared.
            QPainter painter(&expected);
            if (!clip.isNull())
                painter.setClipRect(clip);
            painter.setRenderHint(QPainter::Antialiasing, false);
            painter.setCompositionMode(QPainter::CompositionMode_Source);
            // With a pen, Qt would add an outline, and the polygons without an inside would leave
            // pixels too.
            painter.setPen(Qt::NoPen);
            painter.setBrush(QColor::fromRgb(Red));
            painter.drawPolygon(polygon, Qt::WindingFill);
        }
        std::vector<TCanvasPoint> points;
        for (const QPoint &point : polygon)
            points.push_back({point.x(), point.y()});
        // A polygon is a count of points and a colour; this one takes the whole list of points.
        const std::array polygons{TCanvasPolygon{points.size(), clRed}};
        // The canvas's rectangle ends one past its last pixel while QRect's right() and bottom()
        // are the last pixel itself, hence the + 1: columns 30 to 69 become 30 and 70.
        if (clip.isNull())
            form->Canvas->FillPolygons(points, polygons);
        else
            form->Canvas->FillPolygons(
                points, polygons,
                TCanvasRect{clip.left(), clip.top(), clip.right() + 1, clip.bottom() + 1});
        QCOMPARE(DifferingPixels(Drawing(), expected), 0);
    }

    void refreshWipesTheDrawing()
    {
        form->Show();
        QVERIFY(QTest::qWaitForWindowExposed(form->Window()));
        form->Canvas->Pen.Width = 4;
        form->Canvas->MoveTo(20, 40);
        form->Canvas->LineTo(100, 80);
        form->Canvas->Ellipse(120, 120, 160, 160);
        QVERIFY(!DrawnPixels(Drawing()).empty());

        // Made after the strokes; no event loop turns between here and the check, so a paint
        // counted must have come from within Refresh.
        PaintWatch watch(form->Surface(), QPoint(60, 60));
        form->Refresh();
        QVERIFY(watch.Paints > 0); // repainted before Refresh returns
        QVERIFY(DrawnPixels(Drawing()).empty());
        const QImage screen = Screen();
        // Every pixel of the surface is background again, not only those of the strokes.
        QCOMPARE(PixelsOf(screen, Navy).size(), std::size_t(screen.width() * screen.height()));
        QCOMPARE(form->Canvas->Pen.Width, 4); // the pen is the canvas's, not the drawing's
    }

    void drawingSurvivesResizeAndHiding()
    {
        form->Show();
        QVERIFY(QTest::qWaitForWindowExposed(form->Window()));
        form->Canvas->Pen.Color = clRed;
        // Row 250 and columns 300 to 350 lie outside the window once it is 200 by 150, so the
        // drawing has to keep what the surface cannot show.
        form->Canvas->MoveTo(300, 250);
        form->Canvas->LineTo(350, 250);
        const Pixels stroke = PixelsOf(Drawing(), Red);

        form->Window()->resize(200, 150);
        QTRY_COMPARE(form->Surface()->width(), 200);
        form->Window()->hide();
        form->Window()->show();
        // Larger than at the start, so the stroke is in view again and can be checked on the
        // screen as well as in the drawing.
        form->Window()->resize(500, 400);
        QTRY_COMPARE(form->Surface()->width(), 500);
        QCOMPARE(PixelsOf(Drawing(), Red), stroke);
        QCOMPARE(Screen().pixel(320, 250), Red);
    }
};

// Makes main() with the application object that widgets need. The .moc file is included because a
// class with Q_OBJECT is defined in this source file rather than in a header.
QTEST_MAIN(CanvasTest)
#include "CanvasTest.moc"
