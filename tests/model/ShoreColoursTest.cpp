#include "CoastModel.h"
#include "HeightColour.h"
#include "ModelStateReset.h"
#include "ShoreHeights.h"

#include <QList>
#include <QTest>

#include <cstdint>

// The colour each segment of the water's edge gets: the ramp applied to the truncated heights.
class ShoreColoursTest : public QObject
{
    Q_OBJECT

  private slots:
    void init()
    {
        ResetModelState();
        InitCoastModel();
    }

    void segmentColours_data();
    void segmentColours();
};

void ShoreColoursTest::segmentColours_data()
{
    QTest::addColumn<double>("direction");
    QTest::addColumn<double>("height");
    QTest::addColumn<int>("truncatedMax");
    QTest::addColumn<QList<int>>("segments");
    QTest::addColumn<int>("red");
    QTest::addColumn<int>("green");
    QTest::addColumn<int>("blue");

    QList<int> all;
    for (int i = 0; i < SegmentCount; ++i)
        all << i;

    QTest::newRow("no sea: all black") << 185.0 << 0.0 << 0 << all << 0 << 0 << 0;
    QTest::newRow("sea 1: all black") << 270.0 << 1.0 << 0 << all << 0 << 0 << 0;

    QTest::newRow("185/10 level 4")
        << 185.0 << 10.0 << 4 << QList<int>{0, 2, 6, 14} << 255 << 255 << 255;
    QTest::newRow("185/10 level 3")
        << 185.0 << 10.0 << 4 << QList<int>{1, 3, 4, 7, 8, 25} << 255 << 0 << 64;
    QTest::newRow("185/10 level 2")
        << 185.0 << 10.0 << 4 << QList<int>{9, 10, 12, 26, 28, 30} << 128 << 255 << 0;
    QTest::newRow("185/10 level 1")
        << 185.0 << 10.0 << 4 << QList<int>{11, 13, 15, 16, 17, 18, 23} << 0 << 192 << 255;
    QTest::newRow("185/10 level 0")
        << 185.0 << 10.0 << 4 << QList<int>{5, 19, 24, 27, 29} << 0 << 0 << 0;
    // Beaches facing away from the swell are black like those with no wave.
    QTest::newRow("185/10 negative") << 185.0 << 10.0 << 4 << QList<int>{20, 21, 22} << 0 << 0 << 0;

    QTest::newRow("270/30 level 14")
        << 270.0 << 30.0 << 14 << QList<int>{5, 11, 12, 13, 15, 16, 17, 18, 19, 23, 24, 27, 29}
        << 255 << 255 << 255;
    QTest::newRow("270/30 level 2") << 270.0 << 30.0 << 14 << QList<int>{2, 21} << 0 << 0 << 255;
}

void ShoreColoursTest::segmentColours()
{
    QFETCH(double, direction);
    QFETCH(double, height);
    QFETCH(int, truncatedMax);
    QFETCH(QList<int>, segments);
    QFETCH(int, red);
    QFETCH(int, green);
    QFETCH(int, blue);

    SwellDirection = direction;
    SeaWaveHeight = height;
    EvaluateShoreHeights();

    const auto maxLevel = static_cast<std::int32_t>(MaxShoreHeight);
    QCOMPARE(maxLevel, truncatedMax);
    const auto expected = static_cast<ColourValue>(red | green << 8 | blue << 16);
    for (int segment : segments) {
        QVERIFY2(SegmentColour(MaxShoreHeight, ShoreHeights[segment]) == expected,
                 qPrintable(QStringLiteral("segment %1").arg(segment)));
    }
}

QTEST_GUILESS_MAIN(ShoreColoursTest)
#include "ShoreColoursTest.moc"
