#include "ChartForm.h"
#include "CoastChart.h"
#include "CoastModel.h"
#include "ShoreHeights.h"

#include <QtTest>

namespace {

// A pixel a quarter of the way along a segment of the chart's water's edge. Not the midpoint:
// the next segment, drawn later, covers the midpoint of the short segments 14 and 28 with its
// round end.
QPoint AlongSegment(int segment)
{
    const CoastPoint from = BeachPoints[segment];
    const CoastPoint to = BeachPoints[segment + 1];
    return {from.x + (to.x - from.x) / 4, from.y + (to.y - from.y) / 4 + ChartOffsetY};
}

} // namespace

// The water's edge in ramp colours, read back segment by segment from the chart.
class ShoreColouringTest : public QObject
{
    Q_OBJECT

  private slots:
    void segmentsShowTheirColour_data();
    void segmentsShowTheirColour();
};

void ShoreColouringTest::segmentsShowTheirColour_data()
{
    QTest::addColumn<double>("direction");
    QTest::addColumn<double>("seaHeight");
    QTest::addColumn<QList<int>>("segments");
    QTest::addColumn<TColor>("colour");

    QList<int> all;
    for (int i = 0; i < SegmentCount; ++i)
        all << i;
    QTest::newRow("no sea: black") << 270.0 << 0.0 << all << clBlack;
    QTest::newRow("sea 1: black") << 270.0 << 1.0 << all << clBlack;

    // Truncated maximum 4.
    QTest::newRow("185/10 level 4") << 185.0 << 10.0 << QList<int>{0, 2, 6, 14} << clWhite;
    QTest::newRow("185/10 level 3")
        << 185.0 << 10.0 << QList<int>{1, 3, 4, 7, 8, 25} << TColor(0x4000FF);
    QTest::newRow("185/10 level 2")
        << 185.0 << 10.0 << QList<int>{9, 10, 12, 26, 28, 30} << TColor(0x00FF80);
    QTest::newRow("185/10 level 1")
        << 185.0 << 10.0 << QList<int>{11, 13, 15, 16, 17, 18, 23} << TColor(0xFFC000);
    QTest::newRow("185/10 level 0") << 185.0 << 10.0 << QList<int>{5, 19, 24, 27, 29} << clBlack;
    // Beaches facing away from the swell are black like those without a wave.
    QTest::newRow("185/10 facing away") << 185.0 << 10.0 << QList<int>{20, 21, 22} << clBlack;

    // Truncated maximum 14.
    QTest::newRow("270/30 level 14")
        << 270.0 << 30.0 << QList<int>{5, 11, 12, 13, 15, 16, 17, 18, 19, 23, 24, 27, 29}
        << clWhite;
    QTest::newRow("270/30 level 2") << 270.0 << 30.0 << QList<int>{2, 21} << clBlue;
}

void ShoreColouringTest::segmentsShowTheirColour()
{
    QFETCH(double, direction);
    QFETCH(double, seaHeight);
    QFETCH(QList<int>, segments);
    QFETCH(TColor, colour);
    ChartForm chart;
    SwellDirection = direction;
    SeaWaveHeight = seaHeight;
    EvaluateShoreHeights();

    ColourShoreline();

    const QImage drawing = chart.Drawing();
    for (int segment : segments) {
        const QPoint where = AlongSegment(segment);
        QVERIFY2(drawing.pixel(where) == Pixel(colour),
                 qPrintable(
                     QString("segment %1 at (%2, %3)").arg(segment).arg(where.x()).arg(where.y())));
    }
}

QTEST_MAIN(ShoreColouringTest)
#include "ShoreColouringTest.moc"
