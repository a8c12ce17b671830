#include "CoastModel.h"

#include <QPoint>
#include <QTest>

#include <cmath>
#include <numbers>

// The arrow's tips follow from its angle by trunc(centre -/+ length * sin/cos), carried in
// extended precision; the pixels they land on pin down the stored angle.
class SwellArrowAngleTest : public QObject
{
    Q_OBJECT

  private slots:
    void tipPoints_data();
    void tipPoints();
    void extendedConstantDecidesTheLongStrokesAt210();

  private:
    static QPoint Head(long double length, double angle);
    static QPoint Tail(long double length, double angle);
};

namespace {

constexpr long double CentreX = 90;
constexpr long double CentreY = 260;

} // namespace

QPoint SwellArrowAngleTest::Head(long double length, double angle)
{
    const long double a = angle;
    return QPoint(static_cast<int>(CentreX - length * std::sin(a)),
                  static_cast<int>(CentreY - length * std::cos(a)));
}

QPoint SwellArrowAngleTest::Tail(long double length, double angle)
{
    const long double a = angle;
    return QPoint(static_cast<int>(CentreX + length * std::sin(a)),
                  static_cast<int>(CentreY + length * std::cos(a)));
}

void SwellArrowAngleTest::tipPoints_data()
{
    QTest::addColumn<double>("direction");
    QTest::addColumn<QPoint>("head50");
    QTest::addColumn<QPoint>("head35");
    QTest::addColumn<QPoint>("tail50");
    QTest::addColumn<QPoint>("tail35");

    // At 180 the tail x is 89: the sine of the stored angle for 360 degrees is a tiny negative.
    QTest::newRow("180") << 180.0 << QPoint(90, 210) << QPoint(90, 225) << QPoint(89, 310)
                         << QPoint(89, 295);
    QTest::newRow("185") << 185.0 << QPoint(94, 210) << QPoint(93, 225) << QPoint(85, 309)
                         << QPoint(86, 294);
    QTest::newRow("210") << 210.0 << QPoint(114, 216) << QPoint(107, 229) << QPoint(65, 303)
                         << QPoint(72, 290);
    QTest::newRow("240") << 240.0 << QPoint(133, 234) << QPoint(120, 242) << QPoint(46, 285)
                         << QPoint(59, 277);
    // The head points east, where the swell travels, and the tail west, where it comes from.
    QTest::newRow("270") << 270.0 << QPoint(140, 260) << QPoint(125, 260) << QPoint(40, 259)
                         << QPoint(55, 259);
    QTest::newRow("300") << 300.0 << QPoint(133, 284) << QPoint(120, 277) << QPoint(46, 235)
                         << QPoint(59, 242);
}

void SwellArrowAngleTest::tipPoints()
{
    QFETCH(double, direction);
    QFETCH(QPoint, head50);
    QFETCH(QPoint, head35);
    QFETCH(QPoint, tail50);
    QFETCH(QPoint, tail35);

    const double angle = SwellArrowAngle(direction);
    QCOMPARE(Head(50, angle), head50);
    QCOMPARE(Head(35, angle), head35);
    QCOMPARE(Tail(50, angle), tail50);
    QCOMPARE(Tail(35, angle), tail35);
}

void SwellArrowAngleTest::extendedConstantDecidesTheLongStrokesAt210()
{
    // Formed with a double pi/180 the angle lands one pixel off on both long strokes.
    const double doubleAngle = (360.0 - 210.0 + 180.0) * (std::numbers::pi / 180.0);
    QCOMPARE(Head(50, doubleAngle), QPoint(115, 216));
    QCOMPARE(Tail(50, doubleAngle), QPoint(64, 303));

    const double angle = SwellArrowAngle(210.0);
    QVERIFY(angle != doubleAngle);
    QCOMPARE(Head(50, angle), QPoint(114, 216));
    QCOMPARE(Tail(50, angle), QPoint(65, 303));
}

QTEST_GUILESS_MAIN(SwellArrowAngleTest)
#include "SwellArrowAngleTest.moc"
