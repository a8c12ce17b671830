#include "ChartForm.h"
#include "CoastChart.h"
#include "CoastModel.h"
#include "ShoreHeights.h"

#include <QtTest>

using ChartRoutine = void (*)();
Q_DECLARE_METATYPE(ChartRoutine)

namespace {

void NothingDrawn() {}

void PlotButton()
{
    PlotBeachAngles();
}

void HeightSlider()
{
    SeaWaveHeight = 20;
    EvaluateShoreHeights();
    ColourShoreline();
}

} // namespace

// Moving the direction slider rubs out the arrow before: nothing of it is left behind.
class ArrowRubOutTest : public QObject
{
    Q_OBJECT

  private slots:
    void backAndForthLeavesOnlyTheLastArrow_data();
    void backAndForthLeavesOnlyTheLastArrow();
    void firstStrokeKeepsTheWidthLeftBefore_data();
    void firstStrokeKeepsTheWidthLeftBefore();
};

void ArrowRubOutTest::backAndForthLeavesOnlyTheLastArrow_data()
{
    QTest::addColumn<QList<double>>("directions");
    QTest::addColumn<double>("seaHeight");
    QTest::newRow("185 300 210 240") << QList<double>{185, 300, 210, 240} << 10.0;
    QTest::newRow("every step 180 to 300") << [] {
        QList<double> all;
        for (int direction = 180; direction <= 300; ++direction)
            all << direction;
        return all;
    }() << 30.0;
    QTest::newRow("300 180 300 180") << QList<double>{300, 180, 300, 180} << 0.0;
    QTest::newRow("same place twice") << QList<double>{270, 270} << 30.0;
}

void ArrowRubOutTest::backAndForthLeavesOnlyTheLastArrow()
{
    QFETCH(QList<double>, directions);
    QFETCH(double, seaHeight);

    ChartForm moved;
    SeaWaveHeight = seaHeight;
    for (double direction : directions)
        MoveDirectionSlider(direction);
    const QImage afterMoves = moved.OnBackground();

    ChartForm direct;
    SeaWaveHeight = seaHeight;
    MoveDirectionSlider(directions.last());
    const QImage lastOnly = direct.OnBackground();

    QCOMPARE(afterMoves.size(), lastOnly.size());
    for (int y = 0; y < lastOnly.height(); ++y)
        for (int x = 0; x < lastOnly.width(); ++x)
            if (afterMoves.pixel(x, y) != lastOnly.pixel(x, y))
                QFAIL(qPrintable(QString("(%1, %2) differs").arg(x).arg(y)));
}

void ArrowRubOutTest::firstStrokeKeepsTheWidthLeftBefore_data()
{
    QTest::addColumn<ChartRoutine>("before");
    QTest::addColumn<int>("width");
    QTest::newRow("start-up") << ChartRoutine(NothingDrawn) << 1;
    QTest::newRow("plot button") << ChartRoutine(PlotButton) << 2;
    QTest::newRow("coloured coast") << ChartRoutine(HeightSlider) << 5;
}

// At start-up the arrow to rub out stands at angle 0: its long head stroke runs straight up from
// the centre to (90, 210). A red line across it at y = 215, below the thick inner stroke, shows
// how wide a band the first rub-out stroke paints.
void ArrowRubOutTest::firstStrokeKeepsTheWidthLeftBefore()
{
    QFETCH(ChartRoutine, before);
    QFETCH(int, width);
    ChartForm chart;
    const int row = 215;
    TCanvas &canvas = chart.Canvas();
    const TPen startUp = canvas.Pen;
    canvas.Pen.Color = clRed;
    canvas.MoveTo(70, row);
    canvas.LineTo(110, row);
    canvas.Pen = startUp;

    before();
    SetSwellDirection(270);
    DrawSwellArrow();

    const QImage drawing = chart.Drawing();
    int rubbedOut = 0, left = 0, firstRubbed = -1;
    for (int x = 70; x <= 110; ++x) {
        if (drawing.pixel(x, row) == Pixel(clNavy)) {
            if (firstRubbed < 0)
                firstRubbed = x;
            ++rubbedOut;
        } else if (drawing.pixel(x, row) == Pixel(clRed)) {
            ++left;
        }
    }
    QCOMPARE(rubbedOut, width);
    QCOMPARE(left, 41 - width);
    // One band around the stroke's line at x = 90.
    QVERIFY(firstRubbed <= 90 && 90 < firstRubbed + width);
    for (int x = firstRubbed; x < firstRubbed + width; ++x)
        QCOMPARE(drawing.pixel(x, row), Pixel(clNavy));
}

QTEST_MAIN(ArrowRubOutTest)
#include "ArrowRubOutTest.moc"
