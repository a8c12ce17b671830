#include "ChartForm.h"
#include "CoastChart.h"
#include "CoastModel.h"
#include "ShoreHeights.h"

#include <QtTest>

using ChartRoutine = void (*)();
Q_DECLARE_METATYPE(ChartRoutine)

namespace {

void ArrowAt240()
{
    SetSwellDirection(240);
    DrawSwellArrow();
}

void CoastAt185With10()
{
    SwellDirection = 185;
    SeaWaveHeight = 10;
    EvaluateShoreHeights();
    ColourShoreline();
}

void CoastWithNoSea()
{
    SwellDirection = 185;
    EvaluateShoreHeights();
    ColourShoreline();
}

} // namespace

// No routine puts the pen back: each leaves the state the next drawing starts from.
class PenStateTest : public QObject
{
    Q_OBJECT

  private slots:
    void routineLeavesPenAndBrush_data();
    void routineLeavesPenAndBrush();
};

void PenStateTest::routineLeavesPenAndBrush_data()
{
    QTest::addColumn<ChartRoutine>("routine");
    QTest::addColumn<TColor>("penColour");
    QTest::addColumn<int>("penWidth");
    QTest::addColumn<TColor>("brushColour");

    QTest::newRow("plot") << ChartRoutine(PlotBeachAngles) << clWhite << 2 << clWhite;
    QTest::newRow("arrow") << ChartRoutine(ArrowAt240) << clWhite << 1 << clWhite;
    // The last segment's colour, (128, 255, 0) at 185/10; the brush is not touched.
    QTest::newRow("coast 185/10") << ChartRoutine(CoastAt185With10) << TColor(0x00FF80) << 5
                                  << clBlue;
    QTest::newRow("coast, no sea") << ChartRoutine(CoastWithNoSea) << clBlack << 5 << clBlue;
}

void PenStateTest::routineLeavesPenAndBrush()
{
    QFETCH(ChartRoutine, routine);
    QFETCH(TColor, penColour);
    QFETCH(int, penWidth);
    QFETCH(TColor, brushColour);
    ChartForm chart;
    // Settings no routine uses, so that whatever is left is the routine's doing.
    chart.Canvas().Pen.Color = clRed;
    chart.Canvas().Pen.Width = 7;
    chart.Canvas().Brush.Color = clBlue;

    routine();

    QCOMPARE(chart.Canvas().Pen.Color, penColour);
    QCOMPARE(chart.Canvas().Pen.Width, penWidth);
    QCOMPARE(chart.Canvas().Brush.Color, brushColour);
}

QTEST_MAIN(PenStateTest)
#include "PenStateTest.moc"
