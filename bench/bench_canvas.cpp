// How long the strokes of one slider event take on the window's canvas: the 31 wide segments
// of the water's edge, and the four strokes and hub of the swell arrow; and the water's edge of
// a coast of 10,000 segments fitted into the same chart area, as a real coastline read from a
// file is.
#include "CoastModel.h"
#include "HeightColour.h"
#include "TForm.h"

#include <QApplication>
#include <QtTest>

#include <cmath>
#include <vector>

namespace {

constexpr int ManySegments = 10000;

// A long wriggling coast inside the chart area (x 60-295, y 20-595), a pixel or three a segment
// and often doubling back, as a detailed coastline is once it is fitted into a few hundred pixels.
std::vector<CoastPoint> ManySegmentCoast()
{
    std::vector<CoastPoint> points;
    for (int i = 0; i <= ManySegments; ++i) {
        const double t = double(i) / ManySegments;
        const double x =
            178 + 90 * std::sin(6 * M_PI * t) + 12 * std::sin(i * 0.37) + 4 * std::cos(i * 1.3);
        const double y = 25 + 560 * t + 9 * std::cos(i * 0.23) + 3 * std::sin(i * 2.1);
        points.push_back({int(x), int(y)});
    }
    return points;
}

} // namespace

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

    // One direction event's water's edge on the long coast: every segment in its ramp colour,
    // the colours moving along the coast from one event to the next as the swell turns.
    void manySegmentWaterEdge()
    {
        const std::vector<CoastPoint> coast = ManySegmentCoast();
        TCanvas &canvas = *form->Canvas;
        canvas.Pen.Width = 5;
        int event = 0;
        const auto drawEvent = [&] {
            for (int i = 0; i < ManySegments; ++i) {
                canvas.MoveTo(coast[i].x, coast[i].y);
                canvas.Pen.Color = HeightColour(14, (i / 40 + event) % 15);
                canvas.LineTo(coast[i + 1].x, coast[i + 1].y);
            }
            ++event;
        };
        // The coast's first drawing is part of opening it, not of a slider event.
        drawEvent();
        QBENCHMARK
        {
            drawEvent();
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
