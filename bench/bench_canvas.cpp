// How long the strokes of one slider event take on the window's canvas: the 31 wide segments
// of the water's edge, and the four strokes and hub of the swell arrow.
#include "CoastModel.h"
#include "HeightColour.h"
#include "TForm.h"

#include <QApplication>
#include <QtTest>

class BenchCanvas : public QObject
{
    Q_OBJECT

    std::unique_ptr<TForm> form;

  private slots:
    void initTestCase()
    {
        InitCoastModel();
        form = std::make_unique<TForm>();
        form->Color = clNavy;
        form->Width = 845;
        form->Height = 639;
    }
    void cleanupTestCase() { form.reset(); }

    void waterEdgeSegments()
    {
        TCanvas &canvas = *form->Canvas;
        canvas.Pen.Width = 5;
        QBENCHMARK
        {
            for (int i = 0; i < SegmentCount; ++i) {
                canvas.MoveTo(BeachPoints[i].x, BeachPoints[i].y + ChartOffsetY);
                canvas.Pen.Color = HeightColour(14, i % 15);
                canvas.LineTo(BeachPoints[i + 1].x, BeachPoints[i + 1].y + ChartOffsetY);
            }
        }
    }

    void arrowStrokesAndHub()
    {
        TCanvas &canvas = *form->Canvas;
        QBENCHMARK
        {
            for (const int width : {5, 3, 1, 3, 1, 3, 1, 3}) {
                canvas.Pen.Width = width;
                canvas.MoveTo(90, 260);
                canvas.LineTo(140, 260);
            }
            canvas.Pen.Width = 1;
            canvas.Ellipse(84, 254, 96, 266);
        }
    }
};

int main(int argc, char *argv[])
{
    // Drawing needs a window but no screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    BenchCanvas bench;
    return QTest::qExec(&bench, argc, argv);
}

#include "bench_canvas.moc"
