#include "DirectionRange.h"

#include <QtTest>

#include <vector>

using Numbers = std::vector<double>;
Q_DECLARE_METATYPE(Numbers)

// The way a coast read from a file faces, where its direction slider starts: the mean of its
// bearings weighted by each segment's length, taken round the compass.
class DirectionRangeTest : public QObject
{
    Q_OBJECT

  private slots:
    void facing_data()
    {
        QTest::addColumn<Numbers>("bearings");
        QTest::addColumn<Numbers>("lengths");
        QTest::addColumn<int>("facing");
        QTest::newRow("facing east") << Numbers{80, 100} << Numbers{1, 1} << 90;
        // 350 and 20 degrees, the longer first: the mean lies a tenth of a degree west of north and
        // rounds to 0, not to the 185 a plain average of the numbers would give.
        QTest::newRow("facing north, wrapping past 0") << Numbers{350, 20} << Numbers{2, 1} << 0;
        QTest::newRow("facing just east of north")
            << Numbers{340, 30, 30} << Numbers{1, 1, 1} << 14;
        QTest::newRow("facing west, wrapping past 360")
            << Numbers{300, 340} << Numbers{1, 3} << 330;
        QTest::newRow("the longer beach weighs more") << Numbers{180, 270} << Numbers{3, 1} << 198;
        QTest::newRow("rounded to a whole degree") << Numbers{90.4, 90.4} << Numbers{5, 5} << 90;
        QTest::newRow("a round island has no mean")
            << Numbers{0, 90, 180, 270} << Numbers{1, 1, 1, 1} << 240;
        QTest::newRow("no segments") << Numbers{} << Numbers{} << 240;
    }
    void facing()
    {
        QFETCH(Numbers, bearings);
        QFETCH(Numbers, lengths);
        QFETCH(int, facing);
        QCOMPARE(CoastFacing(bearings, lengths), facing);
    }

    void compassDegrees_data()
    {
        QTest::addColumn<int>("position");
        QTest::addColumn<int>("degrees");
        QTest::newRow("0") << 0 << 0;
        QTest::newRow("359") << 359 << 359;
        QTest::newRow("360") << 360 << 0;
        QTest::newRow("390") << 390 << 30;
        QTest::newRow("-1") << -1 << 359;
        QTest::newRow("-60") << -60 << 300;
    }
    void compassDegrees()
    {
        QFETCH(int, position);
        QFETCH(int, degrees);
        QCOMPARE(CompassDegrees(position), degrees);
    }
};

QTEST_GUILESS_MAIN(DirectionRangeTest)
#include "DirectionRangeTest.moc"
