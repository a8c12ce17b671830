#include "ChartForm.h"
#include "CoastChart.h"
#include "CoastModel.h"

#include <QtTest>

namespace {

// Transparent: nothing drawn there.
const QRgb Nothing = 0;

} // namespace

// The plot button's picture: water's edge, beach line and markers, read back as pixels.
class CoastlinePlotTest : public QObject
{
    Q_OBJECT

  private slots:
    void pixels_data();
    void pixels();
    void everyVertexHasAWhiteDot();
    void everySegmentHasARedMarker();
    void noMarkerAtCompassCentre();
    void plottingAgainDrawsTheSamePicture();
};

// Pixels that only one stroke or marker reaches; where the beach line, a marker or a dot covers
// part of a line, the pixels are taken beside it.
void CoastlinePlotTest::pixels_data()
{
    QTest::addColumn<QPoint>("where");
    QTest::addColumn<QRgb>("colour");

    const QRgb blue = Pixel(clBlue), yellow = Pixel(clYellow), red = Pixel(clRed);
    // The first blue line, (60, 20)-(65, 23): its round start end, and nothing beyond it.
    QTest::newRow("first blue, start end left") << QPoint(58, 19) << blue;
    QTest::newRow("first blue, start end above") << QPoint(60, 18) << blue;
    QTest::newRow("first blue, beyond start left") << QPoint(56, 20) << Nothing;
    QTest::newRow("first blue, beyond start above") << QPoint(60, 16) << Nothing;
    // The last blue line, (282, 590)-(285, 595): its round end below the last vertex's dot.
    QTest::newRow("last blue, end below") << QPoint(284, 596) << blue;
    QTest::newRow("last blue, end right") << QPoint(286, 595) << blue;
    QTest::newRow("last blue, beyond end below") << QPoint(285, 598) << Nothing;
    QTest::newRow("last blue, beyond end right") << QPoint(288, 596) << Nothing;
    // The first yellow line, (70, 20)-(75, 23): ten pixels inland of the blue one.
    QTest::newRow("first yellow, start") << QPoint(70, 20) << yellow;
    QTest::newRow("first yellow, start end") << QPoint(69, 19) << yellow;
    QTest::newRow("first yellow, beyond start") << QPoint(67, 19) << Nothing;
    QTest::newRow("between blue and yellow") << QPoint(66, 19) << Nothing;
    QTest::newRow("last yellow, end") << QPoint(295, 595) << yellow;
    // Segment 4's marker: the disc in (141, 113)-(145, 117), over the blue line.
    QTest::newRow("marker 4, left") << QPoint(141, 114) << red;
    QTest::newRow("marker 4, right") << QPoint(144, 115) << red;
    QTest::newRow("marker 4, top") << QPoint(142, 113) << red;
    QTest::newRow("marker 4, bottom") << QPoint(143, 116) << red;
    QTest::newRow("marker 4, round corner") << QPoint(141, 113) << blue;
    QTest::newRow("marker 4, beyond right") << QPoint(145, 114) << Nothing;
    QTest::newRow("marker 4, beyond left") << QPoint(140, 114) << blue;
}

void CoastlinePlotTest::pixels()
{
    QFETCH(QPoint, where);
    QFETCH(QRgb, colour);
    ChartForm chart;

    PlotBeachAngles();

    QCOMPARE(chart.Drawing().pixel(where), colour);
}

void CoastlinePlotTest::everyVertexHasAWhiteDot()
{
    ChartForm chart;
    PlotBeachAngles();
    const QImage drawing = chart.Drawing();
    for (const CoastPoint &vertex : BeachPoints)
        QVERIFY2(drawing.pixel(vertex.x, vertex.y + ChartOffsetY) == Pixel(clWhite),
                 qPrintable(QString("vertex (%1, %2)").arg(vertex.x).arg(vertex.y)));
}

// The sides of each marker show red: the markers are drawn over both lines, and the dots,
// drawn last, are small enough to leave them.
void CoastlinePlotTest::everySegmentHasARedMarker()
{
    ChartForm chart;
    PlotBeachAngles();
    const QImage drawing = chart.Drawing();
    for (int i = 0; i < SegmentCount; ++i) {
        const CoastPoint midpoint = SegmentMidpoints[i];
        const int y = midpoint.y + ChartOffsetY;
        QVERIFY2(drawing.pixel(midpoint.x - 2, y) == Pixel(clRed),
                 qPrintable(QString("segment %1 left").arg(i)));
        QVERIFY2(drawing.pixel(midpoint.x + 1, y) == Pixel(clRed),
                 qPrintable(QString("segment %1 right").arg(i)));
    }
}

// The compass centre shares the midpoint table but is not on the coast.
void CoastlinePlotTest::noMarkerAtCompassCentre()
{
    ChartForm chart;
    PlotBeachAngles();
    const QImage drawing = chart.Drawing();
    const CoastPoint centre = SegmentMidpoints[CompassCentreSlot];
    for (const int offset : {0, ChartOffsetY})
        for (int y = centre.y + offset - 6; y <= centre.y + offset + 6; ++y)
            for (int x = centre.x - 6; x <= centre.x + 6; ++x)
                QVERIFY2(drawing.pixel(x, y) == Nothing,
                         qPrintable(QString("(%1, %2) drawn").arg(x).arg(y)));
}

void CoastlinePlotTest::plottingAgainDrawsTheSamePicture()
{
    ChartForm once;
    PlotBeachAngles();
    const QImage first = once.Drawing();

    ChartForm twice;
    PlotBeachAngles();
    PlotBeachAngles();
    QVERIFY(twice.Drawing() == first);
}

QTEST_MAIN(CoastlinePlotTest)
#include "CoastlinePlotTest.moc"
