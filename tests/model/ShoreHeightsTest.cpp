#include "ShoreHeights.h"
#include "CoastModel.h"
#include "ModelStateReset.h"

#include <QTest>

#include <algorithm>
#include <cmath>
#include <cstring>

class ShoreHeightsTest : public QObject
{
    Q_OBJECT

  private slots:
    void init()
    {
        ResetModelState();
        InitCoastModel();
    }

    void storedHeightsAndTheirTruncation_data();
    void storedHeightsAndTheirTruncation();
    void largestHeight_data();
    void largestHeight();
    void noSeaGivesNoHeightAndPositiveZeroMaximum_data();
    void noSeaGivesNoHeightAndPositiveZeroMaximum();
    void swellFromBehindTheCoastGivesZeroMaximum();
    void bearingOffsets_data();
    void bearingOffsets();
    void earlierRunsDoNotAffectLaterOnes();

  private:
    static void Evaluate(double direction, double height);
};

void ShoreHeightsTest::Evaluate(double direction, double height)
{
    SwellDirection = direction;
    SeaWaveHeight = height;
    EvaluateShoreHeights();
}

void ShoreHeightsTest::storedHeightsAndTheirTruncation_data()
{
    QTest::addColumn<double>("direction");
    QTest::addColumn<double>("height");
    QTest::addColumn<int>("segment");
    QTest::addColumn<double>("expected");
    QTest::addColumn<double>("tolerance");
    QTest::addColumn<int>("truncated");

    // cos(53.13...) is exactly 3/5 in real arithmetic; the two-stage conversion to radians leaves
    // the first two just below the whole number.
    QTest::newRow("270/10 seg 14") << 270.0 << 10.0 << 14 << std::nextafter(3.0, 0.0) << 0.0 << 2;
    QTest::newRow("270/20 seg 14") << 270.0 << 20.0 << 14 << std::nextafter(6.0, 0.0) << 0.0 << 5;
    QTest::newRow("270/30 seg 14") << 270.0 << 30.0 << 14 << 9.0 << 0.0 << 9;
    // cos(-126.87...) is exactly -3/5; the stored height lies just above -3.
    QTest::newRow("225/10 seg 21") << 225.0 << 10.0 << 21 << -3.0 << 1e-12 << -2;

    QTest::newRow("185/10 seg 21") << 185.0 << 10.0 << 21 << -4.87 << 0.005 << -4;
    QTest::newRow("270/30 seg 21") << 270.0 << 30.0 << 21 << 2.12 << 0.005 << 2;
    QTest::newRow("180/30 seg 21") << 180.0 << 30.0 << 21 << -14.85 << 0.005 << -14;
    QTest::newRow("0/20 seg 21") << 0.0 << 20.0 << 21 << 9.90 << 0.005 << 9;
}

void ShoreHeightsTest::storedHeightsAndTheirTruncation()
{
    QFETCH(double, direction);
    QFETCH(double, height);
    QFETCH(int, segment);
    QFETCH(double, expected);
    QFETCH(double, tolerance);
    QFETCH(int, truncated);

    Evaluate(direction, height);
    const double stored = ShoreHeights[segment];
    QVERIFY2(std::fabs(stored - expected) <= tolerance,
             qPrintable(QString::number(stored, 'g', 17)));
    QCOMPARE(static_cast<int>(stored), truncated);
}

void ShoreHeightsTest::largestHeight_data()
{
    QTest::addColumn<double>("direction");
    QTest::addColumn<double>("height");
    QTest::addColumn<double>("expected");
    QTest::addColumn<int>("fromSegment");

    QTest::newRow("185/10") << 185.0 << 10.0 << 4.979 << 2;
    QTest::newRow("270/30") << 270.0 << 30.0 << 14.97 << 19;
    QTest::newRow("180/30") << 180.0 << 30.0 << 14.76 << 2;
    QTest::newRow("direction still 0, 20") << 0.0 << 20.0 << 9.90 << 21;
}

void ShoreHeightsTest::largestHeight()
{
    QFETCH(double, direction);
    QFETCH(double, height);
    QFETCH(double, expected);
    QFETCH(int, fromSegment);

    Evaluate(direction, height);
    QVERIFY2(std::fabs(MaxShoreHeight - expected) < 0.005,
             qPrintable(QString::number(MaxShoreHeight, 'g', 17)));
    QCOMPARE(MaxShoreHeight, ShoreHeights[fromSegment]);
    for (int i = 0; i < SegmentCount; ++i) {
        QVERIFY(std::fabs(ShoreHeights[i]) <= height / 2);
        if (i < fromSegment)
            QVERIFY(ShoreHeights[i] < MaxShoreHeight);
        else
            QVERIFY(ShoreHeights[i] <= MaxShoreHeight);
    }
}

void ShoreHeightsTest::noSeaGivesNoHeightAndPositiveZeroMaximum_data()
{
    QTest::addColumn<double>("direction");

    QTest::newRow("direction 0") << 0.0;
    QTest::newRow("direction 185") << 185.0;
    QTest::newRow("direction 300") << 300.0;
}

void ShoreHeightsTest::noSeaGivesNoHeightAndPositiveZeroMaximum()
{
    QFETCH(double, direction);

    Evaluate(direction, 0.0);
    QVERIFY(std::ranges::all_of(ShoreHeights, [](double h) { return h == 0; }));
    // Beaches facing away get negative zero. A later segment replaces the maximum only when it is
    // strictly higher, so none of them takes over from the starting positive zero.
    QVERIFY(std::ranges::any_of(ShoreHeights, [](double h) { return std::signbit(h); }));
    QCOMPARE(MaxShoreHeight, 0.0);
    QVERIFY(!std::signbit(MaxShoreHeight));
}

void ShoreHeightsTest::swellFromBehindTheCoastGivesZeroMaximum()
{
    MaxShoreHeight = 7;
    Evaluate(90.0, 10.0);
    QVERIFY(std::ranges::all_of(ShoreHeights, [](double h) { return h < 0; }));
    QCOMPARE(MaxShoreHeight, 0.0);
    QVERIFY(!std::signbit(MaxShoreHeight));
}

void ShoreHeightsTest::bearingOffsets_data()
{
    QTest::addColumn<double>("direction");
    QTest::addColumn<double>("lowest");
    QTest::addColumn<double>("highest");

    QTest::newRow("slider at 180") << 180.0 << -171.87 << -10.30;
    QTest::newRow("slider at 300") << 300.0 << -51.87 << 109.70;
    QTest::newRow("direction still 0") << 0.0 << -351.87 << -190.30;
}

void ShoreHeightsTest::bearingOffsets()
{
    QFETCH(double, direction);
    QFETCH(double, lowest);
    QFETCH(double, highest);

    Evaluate(direction, 10.0);
    for (int i = 0; i < SegmentCount; ++i)
        QCOMPARE(BearingOffsets[i], direction - BeachBearings[i]);
    const auto [low, high] = std::ranges::minmax(BearingOffsets);
    QVERIFY2(std::fabs(low - lowest) < 0.005, qPrintable(QString::number(low, 'g', 17)));
    QVERIFY2(std::fabs(high - highest) < 0.005, qPrintable(QString::number(high, 'g', 17)));
}

void ShoreHeightsTest::earlierRunsDoNotAffectLaterOnes()
{
    Evaluate(270.0, 30.0);
    double fresh[SegmentCount];
    std::memcpy(fresh, ShoreHeights, sizeof fresh);
    const double freshMax = MaxShoreHeight;

    Evaluate(185.0, 10.0);
    Evaluate(270.0, 30.0);
    QCOMPARE(std::memcmp(fresh, ShoreHeights, sizeof fresh), 0);
    QCOMPARE(MaxShoreHeight, freshMax);
}

QTEST_GUILESS_MAIN(ShoreHeightsTest)
#include "ShoreHeightsTest.moc"
