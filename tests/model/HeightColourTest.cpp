#include "HeightColour.h"

#include <QTest>

#include <cstdint>
#include <limits>

class HeightColourTest : public QObject
{
    Q_OBJECT

  private slots:
    void rampColour_data();
    void rampColour();
    void ratioColour_data();
    void ratioColour();
};

void HeightColourTest::rampColour_data()
{
    QTest::addColumn<int>("maxHeight");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("red");
    QTest::addColumn<int>("green");
    QTest::addColumn<int>("blue");

    constexpr int Most = std::numeric_limits<std::int32_t>::max();
    constexpr int Least = std::numeric_limits<std::int32_t>::min();

    // The documented cases.
    QTest::newRow("(4,4) v 1792 white") << 4 << 4 << 255 << 255 << 255;
    QTest::newRow("(4,3) v 1344") << 4 << 3 << 255 << 0 << 64;
    QTest::newRow("(4,2) v 896") << 4 << 2 << 128 << 255 << 0;
    QTest::newRow("(4,1) v 448") << 4 << 1 << 0 << 192 << 255;
    QTest::newRow("(14,12) v 1536 magenta") << 14 << 12 << 255 << 0 << 255;
    QTest::newRow("(0,0) treated as max 1") << 0 << 0 << 0 << 0 << 0;
    QTest::newRow("(7,5) v 1280 red") << 7 << 5 << 255 << 0 << 0;
    QTest::newRow("(1,1) white") << 1 << 1 << 255 << 255 << 255;
    QTest::newRow("(14,14) white") << 14 << 14 << 255 << 255 << 255;
    QTest::newRow("(0,1) max 0 treated as 1") << 0 << 1 << 255 << 255 << 255;

    // With maximum 7 each step of height is one band: a boundary value starts the upper band.
    QTest::newRow("(7,0) v 0 black") << 7 << 0 << 0 << 0 << 0;
    QTest::newRow("(7,1) v 256 blue") << 7 << 1 << 0 << 0 << 255;
    QTest::newRow("(7,2) v 512 cyan") << 7 << 2 << 0 << 255 << 255;
    QTest::newRow("(7,3) v 768 green") << 7 << 3 << 0 << 255 << 0;
    QTest::newRow("(7,4) v 1024 yellow") << 7 << 4 << 255 << 255 << 0;
    QTest::newRow("(7,5) v 1280 red") << 7 << 5 << 255 << 0 << 0;
    QTest::newRow("(7,6) v 1536 magenta") << 7 << 6 << 255 << 0 << 255;
    QTest::newRow("(7,7) v 1792 white") << 7 << 7 << 255 << 255 << 255;

    // With maximum 1792, v equals the height: one value inside each band.
    QTest::newRow("v 100") << 1792 << 100 << 0 << 0 << 100;
    QTest::newRow("v 255") << 1792 << 255 << 0 << 0 << 255;
    QTest::newRow("v 300") << 1792 << 300 << 0 << 44 << 255;
    QTest::newRow("v 511") << 1792 << 511 << 0 << 255 << 255;
    QTest::newRow("v 600") << 1792 << 600 << 0 << 255 << 167;
    QTest::newRow("v 900") << 1792 << 900 << 132 << 255 << 0;
    QTest::newRow("v 1100") << 1792 << 1100 << 255 << 179 << 0;
    QTest::newRow("v 1400") << 1792 << 1400 << 255 << 0 << 120;
    QTest::newRow("v 1600") << 1792 << 1600 << 255 << 64 << 255;
    QTest::newRow("v 1791") << 1792 << 1791 << 255 << 255 << 255;
    QTest::newRow("v 1700") << 1792 << 1700 << 255 << 164 << 255;

    // The division truncates toward zero: 1792 / 3 = 597.33.
    QTest::newRow("(3,1) v 597") << 3 << 1 << 0 << 255 << 170;
    // Above the maximum the last band stays white.
    QTest::newRow("(4,8) v 3584") << 4 << 8 << 255 << 255 << 255;

    // A beach facing away from the swell gets no wave: black.
    QTest::newRow("(4,-1) v -448") << 4 << -1 << 0 << 0 << 0;
    QTest::newRow("(4,-4) v -1792") << 4 << -4 << 0 << 0 << 0;
    QTest::newRow("(4,-3) v -1344") << 4 << -3 << 0 << 0 << 0;
    QTest::newRow("(0,-1) v -1792") << 0 << -1 << 0 << 0 << 0;
    QTest::newRow("(1,-1) v -1792") << 1 << -1 << 0 << 0 << 0;
    // A negative height whose scaled value truncates to 0 is the black start of the ramp.
    QTest::newRow("(2000,-1) v 0") << 2000 << -1 << 0 << 0 << 0;

    // Products that overflow 32 bits.
    QTest::newRow("(max,max)") << Most << Most << 255 << 255 << 255;
    QTest::newRow("(min,min)") << Least << Least << 255 << 255 << 255;
    QTest::newRow("(1,max)") << 1 << Most << 255 << 255 << 255;
    QTest::newRow("(1,min)") << 1 << Least << 0 << 0 << 0;
    QTest::newRow("(max,2^24) v 14") << Most << (1 << 24) << 0 << 0 << 14;
    QTest::newRow("(max,max/2) v 895") << Most << Most / 2 << 127 << 255 << 0;
    QTest::newRow("(2000000,1500000) v 1344") << 2000000 << 1500000 << 255 << 0 << 64;
}

void HeightColourTest::rampColour()
{
    QFETCH(int, maxHeight);
    QFETCH(int, height);
    QFETCH(int, red);
    QFETCH(int, green);
    QFETCH(int, blue);

    // 0x00BBGGRR: red in the low byte.
    const auto expected = static_cast<ColourValue>(red | green << 8 | blue << 16);
    QCOMPARE(HeightColour(maxHeight, height), expected);
}

// A loaded coast's ramp: the real ratio of height to the largest, worked out by hand as the
// point v = ratio x 1792 on the ramp of seven bands of 256.
void HeightColourTest::ratioColour_data()
{
    QTest::addColumn<double>("maxHeight");
    QTest::addColumn<double>("height");
    QTest::addColumn<int>("red");
    QTest::addColumn<int>("green");
    QTest::addColumn<int>("blue");
    QTest::addColumn<int>("level");

    // Heights under 1, as a buoy's metres give them: truncated they would all be black.
    QTest::newRow("0.7 of 0.7, the largest: white") << 0.7 << 0.7 << 255 << 255 << 255 << 7;
    QTest::newRow("0.35 of 0.7: v 896") << 0.7 << 0.35 << 128 << 255 << 0 << 3;
    QTest::newRow("0.175 of 0.7: v 448") << 0.7 << 0.175 << 0 << 192 << 255 << 1;
    QTest::newRow("0.6 of 0.7: v 1536 magenta") << 0.7 << 0.6 << 255 << 0 << 255 << 6;
    // Either side of a whole number: 4.99 and 5 of a largest of 5 are nearly the same colour.
    QTest::newRow("4.99 of 5: v 1788") << 5.0 << 4.99 << 255 << 252 << 255 << 6;
    QTest::newRow("4 of 5: v 1433") << 5.0 << 4.0 << 255 << 0 << 153 << 5;
    QTest::newRow("4 of 4.99: v 1436") << 4.99 << 4.0 << 255 << 0 << 156 << 5;
    QTest::newRow("a hair under a band's start") << 7.0 << 0.9999 << 0 << 0 << 255 << 0;
    QTest::newRow("a band's start") << 7.0 << 1.0 << 0 << 0 << 255 << 1;
    QTest::newRow("nothing") << 0.7 << 0.0 << 0 << 0 << 0 << 0;
    QTest::newRow("facing away") << 0.7 << -0.3 << 0 << 0 << 0 << 0;
    QTest::newRow("no largest") << 0.0 << 0.0 << 0 << 0 << 0 << 0;
    QTest::newRow("all facing away") << 0.0 << -2.0 << 0 << 0 << 0 << 0;
}

void HeightColourTest::ratioColour()
{
    QFETCH(double, maxHeight);
    QFETCH(double, height);
    QFETCH(int, red);
    QFETCH(int, green);
    QFETCH(int, blue);
    QFETCH(int, level);

    const auto expected = static_cast<ColourValue>(red | green << 8 | blue << 16);
    QCOMPARE(RatioColour(maxHeight, height), expected);
    QCOMPARE(RatioLevel(maxHeight, height), level);
}

QTEST_GUILESS_MAIN(HeightColourTest)
#include "HeightColourTest.moc"
