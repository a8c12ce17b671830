// Every layer of the chart goes through the view, whichever coast it draws: the built-in coast
// shown larger than its own pixels, and made-up coasts in metres whose land lies each way.
#include "../support/LinesCoast.h"
#include "ChartDrawing.h"
#include "ChartForm.h"
#include "ChartLayout.h"
#include "CoastChart.h"
#include "CoastModel.h"
#include "ShoreHeights.h"

#include <QtTest>

#include <cmath>

namespace {

const PixelBox Area{0, 0, 280, 552};

// The built-in coast twice as large as its own pixels, its pixel (250, 350) at the middle of the
// coast's box: segments 12 to 19 stay on a window of ChartForm's size.
const ChartView TwiceAsLarge{{250, -350}, 0.5, CoastBox(Area)};

// Where a pixel of the built-in coast's own chart lands twice as large.
QPoint Doubled(QPoint own)
{
    const PixelBox &box = TwiceAsLarge.box;
    const double middleX = (box.left + box.right - 1) / 2.0;
    const double middleY = (box.top + box.bottom - 1) / 2.0;
    return QPoint(int(std::lround(middleX + 2 * (own.x() - 250))),
                  int(std::lround(middleY + 2 * (own.y() - 350))));
}

QPoint At(const CoastPoint &point)
{
    return QPoint(point.x, point.y);
}

} // namespace

class ChartLayersTest : public QObject
{
    Q_OBJECT

  private slots:
    // Through a view twice as large, every part of the built-in coast lands twice as far from
    // the middle: its ends and points, the hint's segment under a point, the plot's markers and
    // the colours of its water's edge.
    void builtInCoastFollowsTheView()
    {
        ChartForm form;
        const ChartedCoast coast = BuiltInChartedCoast();
        const ChartLayout chart = LayOutCoast(coast, TwiceAsLarge, Area);
        ShownChart = &chart;

        QCOMPARE(chart.from.size(), std::size_t(SegmentCount));
        QVERIFY(!chart.scaleBar); // the built-in coast has no metres to tell
        for (int i = 0; i < SegmentCount; ++i) {
            const CoastPoint own = BeachPoints[i];
            QCOMPARE(At(chart.from[i]), Doubled(QPoint(own.x, own.y + ChartOffsetY)));
            const CoastPoint next = BeachPoints[i + 1];
            QCOMPARE(At(chart.to[i]), Doubled(QPoint(next.x, next.y + ChartOffsetY)));
            const CoastPoint middle = SegmentMidpoints[i];
            QCOMPARE(At(chart.points[i]), Doubled(QPoint(middle.x, middle.y + ChartOffsetY)));
        }

        // Segment 16, 11 pixels east and 50 down on its own chart: its middle twice as large is
        // under the pointer, and a point beside it that its own chart's reach would take is not.
        const QPoint middle16 = (At(chart.from[16]) + At(chart.to[16])) / 2;
        QCOMPARE(SegmentAt(middle16.x(), middle16.y()), 16);
        const QPoint ownMiddle16 = (At(BeachPoints[16]) + At(BeachPoints[17])) / 2;
        QCOMPARE(SegmentAt(ownMiddle16.x(), ownMiddle16.y() + ChartOffsetY), -1);

        PlotBeachAngles();
        QCOMPARE(form.Drawing().pixel(At(chart.from[16])), Pixel(clWhite));
        QCOMPARE(form.Drawing().pixel(At(chart.points[16]) - QPoint(2, 0)), Pixel(clRed));

        SwellDirection = 270;
        SeaWaveHeight = 30;
        EvaluateShoreHeights();
        ColourShoreline();
        // Segment 19 takes the largest shore height at 270 and is white, a quarter along it.
        const QPoint along19 = (3 * At(chart.from[19]) + At(chart.to[19])) / 4;
        QCOMPARE(form.Drawing().pixel(along19), Pixel(clWhite));
    }

    // A coast read from a file keeps its beach line ten pixels on the land side of its water's
    // edge (a quiet line until the colours come), the land lying on the left of each segment as
    // it is walked, and the yellow line nowhere on the sea side.
    void beachLineRunsOnTheLandSide_data()
    {
        QTest::addColumn<QPointF>("walk"); // metres east and north, from the origin
        QTest::addColumn<QPoint>("land");  // the way to the land on the chart
        QTest::newRow("walking north, land to the west") << QPointF(0, 120) << QPoint(-1, 0);
        QTest::newRow("walking east, land to the north") << QPointF(120, 0) << QPoint(0, -1);
        QTest::newRow("walking south, land to the east") << QPointF(0, -120) << QPoint(1, 0);
        QTest::newRow("walking west, land to the south") << QPointF(-120, 0) << QPoint(0, 1);
    }
    void beachLineRunsOnTheLandSide()
    {
        QFETCH(QPointF, walk);
        QFETCH(QPoint, land);
        ChartForm form;
        const LoadedCoast loaded = LinesCoast({{{0, 0}, {walk.x(), walk.y()}}});
        const ChartedCoast coast = ChartedFileCoast(loaded);
        const ChartLayout chart = LayOutCoast(coast, ChartView{{0, 0}, 1, {0, 0, 400, 400}}, Area);
        ShownChart = &chart;
        PlotBeachAngles();

        const QImage drawing = form.Drawing();
        // A quarter of the way along, clear of the marker at the middle.
        const QPoint quarter = (3 * At(chart.from[0]) + At(chart.to[0])) / 4;
        QCOMPARE(drawing.pixel(quarter), Pixel(QuietShoreColour));
        QCOMPARE(drawing.pixel(quarter + 10 * land), Pixel(clYellow));
        QCOMPARE(drawing.pixel(quarter - 10 * land), QRgb(0));
    }

    // Where two segments meet at a bend, the beach line passes the vertex inland along both
    // their ways to the land: ten pixels along the bend's bisector, unbroken.
    void beachLineStaysWholeRoundABend()
    {
        ChartForm form;
        // North, then east: the land to the west, then to the north.
        const LoadedCoast loaded = LinesCoast({{{0, 0}, {0, 100}}, {{0, 100}, {100, 100}}});
        const ChartedCoast coast = ChartedFileCoast(loaded);
        const ChartLayout chart = LayOutCoast(coast, ChartView{{0, 0}, 1, {0, 0, 400, 400}}, Area);
        ShownChart = &chart;
        PlotBeachAngles();

        const QPoint bend = At(chart.to[0]);
        QCOMPARE(form.Drawing().pixel(bend + QPoint(-7, -7)), Pixel(clYellow));
    }
};

QTEST_MAIN(ChartLayersTest)
#include "ChartLayersTest.moc"
