#include "CoastModel.h"
#include "ModelStateReset.h"

#include <QPoint>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>

class CoastModelTest : public QObject
{
    Q_OBJECT

  private slots:
    void init() { ResetModelState(); }

    void beachBearings_data();
    void beachBearings();
    void slopeFourToOneSegmentsFaceTheSameWay();
    void everyBearingIsTheRightHandNormal();
    void coastPoints_data();
    void coastPoints();
    void everyMidpointIsTheTruncatedMean();
    void chartOffset();
    void bearingsCarryTheExtendedProduct_data();
    void bearingsCarryTheExtendedProduct();
    void runningTwiceGivesTheSameTablesAndKeepsTheRest();
};

void CoastModelTest::beachBearings_data()
{
    QTest::addColumn<int>("segment");
    QTest::addColumn<double>("bearing");

    QTest::newRow("segment 0") << 0 << 210.96;
    QTest::newRow("segment 2") << 2 << 190.30;
    QTest::newRow("segment 5") << 5 << 281.31;
    QTest::newRow("segment 13") << 13 << 255.96;
    QTest::newRow("segment 18") << 18 << 255.96;
    QTest::newRow("segment 20") << 20 << 291.80;
    QTest::newRow("segment 21") << 21 << 351.87;
    QTest::newRow("segment 23") << 23 << 255.96;
}

void CoastModelTest::beachBearings()
{
    QFETCH(int, segment);
    QFETCH(double, bearing);

    InitCoastModel();
    QVERIFY2(std::fabs(BeachBearings[segment] - bearing) < 0.005,
             qPrintable(QString::number(BeachBearings[segment], 'g', 17)));
}

void CoastModelTest::slopeFourToOneSegmentsFaceTheSameWay()
{
    InitCoastModel();
    QCOMPARE(BeachBearings[18], BeachBearings[13]);
    QCOMPARE(BeachBearings[23], BeachBearings[13]);
}

void CoastModelTest::everyBearingIsTheRightHandNormal()
{
    InitCoastModel();
    for (int i = 0; i < SegmentCount; ++i) {
        const double dx = BeachPoints[i + 1].x - BeachPoints[i].x;
        const double dy = BeachPoints[i + 1].y - BeachPoints[i].y;
        QVERIFY(SegmentAngles[i] > -std::numbers::pi && SegmentAngles[i] <= std::numbers::pi);
        QVERIFY(BeachBearings[i] > 0 && BeachBearings[i] <= 360);

        // The walk's right-hand normal on screen is (-dy, dx); a screen vector (vx, vy) has the
        // compass bearing atan2(vx, -vy), 0 up and growing clockwise.
        const double normalBearing = std::atan2(-dy, -dx) * 180 / std::numbers::pi;
        const double wrapped = normalBearing <= 0 ? normalBearing + 360 : normalBearing;
        QVERIFY2(std::fabs(BeachBearings[i] - wrapped) < 1e-9, qPrintable(QString::number(i)));
    }
}

void CoastModelTest::coastPoints_data()
{
    QTest::addColumn<bool>("midpoint");
    QTest::addColumn<int>("slot");
    QTest::addColumn<QPoint>("expected");

    QTest::newRow("first vertex") << false << 0 << QPoint(60, 0);
    QTest::newRow("vertex 5") << false << 5 << QPoint(172, 140);
    QTest::newRow("vertex 20") << false << 20 << QPoint(283, 456);
    QTest::newRow("last vertex") << false << 31 << QPoint(285, 575);
    QTest::newRow("midpoint 0 truncates") << true << 0 << QPoint(62, 1);
    QTest::newRow("midpoint 4") << true << 4 << QPoint(143, 95);
    QTest::newRow("midpoint 30") << true << 30 << QPoint(283, 572);
    QTest::newRow("compass centre") << true << 31 << QPoint(90, 260);
}

void CoastModelTest::coastPoints()
{
    QFETCH(bool, midpoint);
    QFETCH(int, slot);
    QFETCH(QPoint, expected);

    InitCoastModel();
    const CoastPoint actual = midpoint ? SegmentMidpoints[slot] : BeachPoints[slot];
    QCOMPARE(QPoint(actual.x, actual.y), expected);
}

void CoastModelTest::everyMidpointIsTheTruncatedMean()
{
    InitCoastModel();
    for (int i = 0; i < SegmentCount; ++i) {
        const CoastPoint a = BeachPoints[i];
        const CoastPoint b = BeachPoints[i + 1];
        QCOMPARE(SegmentMidpoints[i].x, (a.x + b.x) / 2);
        QCOMPARE(SegmentMidpoints[i].y, (a.y + b.y) / 2);
    }
}

void CoastModelTest::chartOffset()
{
    InitCoastModel();
    QCOMPARE(ChartOffsetY, 20);
}

void CoastModelTest::bearingsCarryTheExtendedProduct_data()
{
    QTest::addColumn<int>("segment");
    QTest::addColumn<bool>("differsFromDouble");

    const int lastBitSegments[] = {3, 8, 11, 13, 18, 21, 23, 28};
    for (int i = 0; i < SegmentCount; ++i) {
        const bool differs = std::ranges::find(lastBitSegments, i) != std::end(lastBitSegments);
        QTest::addRow("segment %d", i) << i << differs;
    }
}

void CoastModelTest::bearingsCarryTheExtendedProduct()
{
    QFETCH(int, segment);
    QFETCH(bool, differsFromDouble);

    InitCoastModel();
    const double radiansToDegrees = 180.0 / std::numbers::pi;
    const double doubleBearing = SegmentAngles[segment] * radiansToDegrees + 180.0;
    QCOMPARE(BeachBearings[segment] != doubleBearing, differsFromDouble);
    if (differsFromDouble)
        QCOMPARE(std::fabs(BeachBearings[segment] - doubleBearing),
                 std::fabs(std::nextafter(doubleBearing, 0.0) - doubleBearing));
}

void CoastModelTest::runningTwiceGivesTheSameTablesAndKeepsTheRest()
{
    SwellDirection = 215;
    SwellAngle = 1.25;
    PreviousSwellAngle = 2.5;
    SeaWaveHeight = 17;
    MaxShoreHeight = 8.25;
    std::fill(std::begin(ShoreHeights), std::end(ShoreHeights), -3.5);
    std::fill(std::begin(BearingOffsets), std::end(BearingOffsets), 42.0);

    InitCoastModel();
    CoastPoint points[BeachPointCount];
    CoastPoint midpoints[BeachPointCount];
    double angles[SegmentCount];
    double bearings[SegmentCount];
    std::memcpy(points, BeachPoints, sizeof points);
    std::memcpy(midpoints, SegmentMidpoints, sizeof midpoints);
    std::memcpy(angles, SegmentAngles, sizeof angles);
    std::memcpy(bearings, BeachBearings, sizeof bearings);

    InitCoastModel();
    QCOMPARE(std::memcmp(points, BeachPoints, sizeof points), 0);
    QCOMPARE(std::memcmp(midpoints, SegmentMidpoints, sizeof midpoints), 0);
    QCOMPARE(std::memcmp(angles, SegmentAngles, sizeof angles), 0);
    QCOMPARE(std::memcmp(bearings, BeachBearings, sizeof bearings), 0);
    QCOMPARE(ChartOffsetY, 20);

    QCOMPARE(SwellDirection, 215.0);
    QCOMPARE(SwellAngle, 1.25);
    QCOMPARE(PreviousSwellAngle, 2.5);
    QCOMPARE(SeaWaveHeight, 17.0);
    QCOMPARE(MaxShoreHeight, 8.25);
    QVERIFY(std::ranges::all_of(ShoreHeights, [](double h) { return h == -3.5; }));
    QVERIFY(std::ranges::all_of(BearingOffsets, [](double o) { return o == 42.0; }));
}

QTEST_GUILESS_MAIN(CoastModelTest)
#include "CoastModelTest.moc"
