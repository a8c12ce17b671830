#include "ChartForm.h"
#include "CoastChart.h"
#include "CoastModel.h"

#include <QtTest>

#include <cmath>
#include <set>
#include <utility>

namespace {

using Pixels = std::set<std::pair<int, int>>;

const QPoint Centre(90, 260);
// The hub covers the square (84, 254)-(96, 266); strokes are compared outside it.
const QRect Hub(QPoint(84, 254), QPoint(95, 265));

Pixels PixelsOf(const QImage &image, QRgb colour)
{
    Pixels found;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (!Hub.contains(x, y) && image.pixel(x, y) == colour)
                found.insert({x, y});
    return found;
}

// The pixels one step further out than a 1-pixel line's tip along its main direction: the
// line ends there, so none of them can carry its colour.
QList<QPoint> BeyondTip(QPoint tip)
{
    const QPoint out = tip - Centre;
    if (std::abs(out.x()) >= std::abs(out.y())) {
        const int x = tip.x() + (out.x() > 0 ? 1 : -1);
        return {{x, tip.y() - 1}, {x, tip.y()}, {x, tip.y() + 1}};
    }
    const int y = tip.y() + (out.y() > 0 ? 1 : -1);
    return {{tip.x() - 1, y}, {tip.x(), y}, {tip.x() + 1, y}};
}

} // namespace

// The arrow for a slider position, read back from the window's surface.
class SwellArrowTest : public QObject
{
    Q_OBJECT

  private slots:
    void tipsLandOnTheirPixels_data();
    void tipsLandOnTheirPixels();
    void hubIsAWhiteCircle_data();
    void hubIsAWhiteCircle();
};

void SwellArrowTest::tipsLandOnTheirPixels_data()
{
    QTest::addColumn<double>("direction");
    QTest::addColumn<QPoint>("head50");
    QTest::addColumn<QPoint>("head35");
    QTest::addColumn<QPoint>("tail50");
    QTest::addColumn<QPoint>("tail35");

    // The tail x at 180 is 89: the stored angle for 360 degrees has a tiny negative sine.
    QTest::newRow("180") << 180.0 << QPoint(90, 210) << QPoint(90, 225) << QPoint(89, 310)
                         << QPoint(89, 295);
    QTest::newRow("185") << 185.0 << QPoint(94, 210) << QPoint(93, 225) << QPoint(85, 309)
                         << QPoint(86, 294);
    QTest::newRow("210") << 210.0 << QPoint(114, 216) << QPoint(107, 229) << QPoint(65, 303)
                         << QPoint(72, 290);
    QTest::newRow("240") << 240.0 << QPoint(133, 234) << QPoint(120, 242) << QPoint(46, 285)
                         << QPoint(59, 277);
    QTest::newRow("270") << 270.0 << QPoint(140, 260) << QPoint(125, 260) << QPoint(40, 259)
                         << QPoint(55, 259);
    QTest::newRow("300") << 300.0 << QPoint(133, 284) << QPoint(120, 277) << QPoint(46, 235)
                         << QPoint(59, 242);
}

void SwellArrowTest::tipsLandOnTheirPixels()
{
    QFETCH(double, direction);
    QFETCH(QPoint, head50);
    QFETCH(QPoint, head35);
    QFETCH(QPoint, tail50);
    QFETCH(QPoint, tail35);
    ChartForm chart;

    SetSwellDirection(direction);
    DrawSwellArrow();

    const QImage drawing = chart.Drawing();
    const QRgb head = Pixel(clFuchsia), tail = Pixel(clBlack);
    QCOMPARE(drawing.pixel(head50), head);
    QCOMPARE(drawing.pixel(head35), head);
    QCOMPARE(drawing.pixel(tail50), tail);
    QCOMPARE(drawing.pixel(tail35), tail);
    for (const QPoint &beyond : BeyondTip(head50))
        QVERIFY2(drawing.pixel(beyond) != head,
                 qPrintable(QString("head reaches (%1, %2)").arg(beyond.x()).arg(beyond.y())));
    for (const QPoint &beyond : BeyondTip(tail50))
        QVERIFY2(drawing.pixel(beyond) != tail,
                 qPrintable(QString("tail reaches (%1, %2)").arg(beyond.x()).arg(beyond.y())));

    // The thick inner strokes hide their tips inside their round ends, so the whole arrow is
    // checked against one drawn with the listed tips: pixel for pixel, outside the hub.
    ChartForm expected;
    TCanvas &canvas = expected.Canvas();
    const auto strokeTo = [&](TColor colour, int width, QPoint tip) {
        canvas.Pen.Color = colour;
        canvas.Pen.Width = width;
        canvas.MoveTo(Centre.x(), Centre.y());
        canvas.LineTo(tip.x(), tip.y());
    };
    strokeTo(clFuchsia, 1, head50);
    strokeTo(clFuchsia, 3, head35);
    strokeTo(clBlack, 1, tail50);
    strokeTo(clBlack, 3, tail35);
    QCOMPARE(PixelsOf(drawing, head), PixelsOf(expected.Drawing(), head));
    QCOMPARE(PixelsOf(drawing, tail), PixelsOf(expected.Drawing(), tail));
}

void SwellArrowTest::hubIsAWhiteCircle_data()
{
    QTest::addColumn<double>("direction");
    for (double direction : {180.0, 233.0, 270.0, 300.0})
        QTest::addRow("%g", direction) << direction;
}

void SwellArrowTest::hubIsAWhiteCircle()
{
    QFETCH(double, direction);
    ChartForm chart;
    SetSwellDirection(direction);
    DrawSwellArrow();

    const QImage drawing = chart.Drawing();
    const QRgb white = Pixel(clWhite);
    // Every pixel whose centre lies well inside the circle is white, over the strokes.
    for (int y = 254; y < 266; ++y)
        for (int x = 84; x < 96; ++x)
            if (std::hypot(x + 0.5 - 90, y + 0.5 - 260) < 5.5)
                QVERIFY2(drawing.pixel(x, y) == white,
                         qPrintable(QString("(%1, %2) not white").arg(x).arg(y)));
    // A circle, not the square: its corners and everything outside the square stay unwhite.
    for (const QPoint corner : {QPoint(84, 254), QPoint(95, 254), QPoint(84, 265), QPoint(95, 265)})
        QVERIFY(drawing.pixel(corner) != white);
    for (int i = 83; i <= 96; ++i) {
        QVERIFY(drawing.pixel(i, 253) != white);
        QVERIFY(drawing.pixel(i, 266) != white);
        QVERIFY(drawing.pixel(83, i + 170) != white);
        QVERIFY(drawing.pixel(96, i + 170) != white);
    }
}

QTEST_MAIN(SwellArrowTest)
#include "SwellArrowTest.moc"
