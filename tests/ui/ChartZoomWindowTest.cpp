// Zoom and pan in the window, through the events Qt delivers: the wheel, a pinch and the keys zoom
// about the pointer and the middle, a drag and the arrow keys pan, 0 shows the coast whole again, a
// larger window keeps the view, the hint reads the highest of the segments in a pixel, a redraw
// through a new view gives the pixels of the whole plain drawing, and the built-in coast takes
// none of it.
#include "ChartLayout.h"
#include "ChartZoom.h"
#include "CoastChart.h"
#include "CoastModel.h"
#include "CoastWindowFixture.h"
#include "FormSurface.h"
#include "FormWindow.h"
#include "SegmentHint.h"
#include "ZoomPanTool.h"

#include <QFile>
#include <QNativeGestureEvent>
#include <QPointingDevice>
#include <QTemporaryDir>
#include <QWheelEvent>
#include <QtTest>

#include <cmath>
#include <functional>
#include <vector>

namespace {

void TurnWheel(FormSurface *surface, QPoint at, int notches)
{
    const QPointF global = surface->mapToGlobal(QPointF(at));
    QWheelEvent event(at, global, QPoint(), QPoint(0, 120 * notches), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(surface, &event);
}

void Pinch(FormSurface *surface, QPoint at, double value)
{
    const QPointF global = surface->mapToGlobal(QPointF(at));
    QNativeGestureEvent event(Qt::ZoomNativeGesture, QPointingDevice::primaryPointingDevice(), 2,
                              at, at, global, value, QPointF());
    QApplication::sendEvent(surface, &event);
}

// The chart as the plain drawing gives it through the view shown: wiped, the whole coastline
// plotted, the arrow and the colours over it, as the window drew every view before it learnt to
// leave out what the colours cover.
QImage PlainDrawing(TForm1 &form)
{
    form.Refresh();
    PreviousSwellAngle = SwellAngle;
    PlotBeachAngles();
    DrawSwellArrow();
    ColourShoreline();
    // A coast read from a file has the swell's key at its foot.
    DrawKeyStrip(
        *form.Canvas, *ShownChart,
        LayOutSwellStrip(*ShownChart, *form.Canvas, ShownChart->coast->tables().maxShoreHeight));
    if (const PinnedDiagram *pinned = form.Map->Pinned())
        DrawPinnedBeachDiagram(*form.Canvas, *ShownChart, *pinned, SwellDirection,
                               form.Map->Chart().PinnedFigures());
    return ChartOverNavy(form);
}

void Drag(FormSurface *surface, QPoint from, QPoint to)
{
    QTest::mousePress(surface, Qt::LeftButton, {}, from);
    QTest::mouseMove(surface, (from + to) / 2);
    QTest::mouseMove(surface, to);
    QTest::mouseRelease(surface, Qt::LeftButton, {}, to);
}

// Where a point of the plane falls on the chart, before rounding to a pixel.
QPointF Unrounded(const ChartView &view, const LocalXY &point)
{
    const PixelBox &box = view.box;
    return {(box.left + box.right - 1) / 2.0 + (point.x - view.centre.x) / view.metresPerPixel,
            (box.top + box.bottom - 1) / 2.0 - (point.y - view.centre.y) / view.metresPerPixel};
}

double PixelsFrom(const LocalXY &point, QPoint pointer)
{
    const CoastPoint now = ShownChart->view.ToPixel(point);
    return std::hypot(now.x - pointer.x(), now.y - pointer.y());
}

bool SameView(const ChartView &a, const ChartView &b)
{
    return a.centre.x == b.centre.x && a.centre.y == b.centre.y &&
           a.metresPerPixel == b.metresPerPixel && a.box == b.box;
}

// The shelter for the slider's directions is worked out ahead unless ahead says not to.
std::unique_ptr<TForm1> WindowWith(const char *coast, bool ahead = true)
{
    auto form = BuildWindow();
    if (!ShowWindow(*form))
        return nullptr;
    form->Map->Worked().PrepareShelterAhead(ahead);
    std::string error;
    if (!form->Map->OpenCoast(ReadWhole(TestCoast(coast)), error))
        return nullptr;
    return form;
}

} // namespace

class ChartZoomWindowTest : public QObject
{
    Q_OBJECT

  private slots:
    // Ten notches in and ten out keep the point under the pointer within a pixel; 0 then shows
    // the coast exactly as it was fitted, view and pixels.
    void wheelZoomsAboutThePointer_data()
    {
        QTest::addColumn<QPointF>("at"); // as a share of the chart area across and down
        QTest::newRow("middle") << QPointF(0.5, 0.5);
        QTest::newRow("upper left") << QPointF(0.15, 0.1);
        QTest::newRow("lower right") << QPointF(0.9, 0.85);
    }
    void wheelZoomsAboutThePointer()
    {
        QFETCH(QPointF, at);
        auto form = WindowWith("monterey-bay.geojson");
        QVERIFY(form);
        const ChartView fitted = ShownChart->view;
        const QImage fittedChart = ChartOverNavy(*form);
        const PixelBox &area = ShownChart->area;
        const QPoint pointer(area.left + int(at.x() * (area.right - area.left)),
                             area.top + int(at.y() * (area.bottom - area.top)));
        const LocalXY under = ToPlane(fitted, pointer.x(), pointer.y());

        for (int notch = 1; notch <= 10; ++notch) {
            const double before = ShownChart->view.metresPerPixel;
            TurnWheel(form->Surface(), pointer, 1);
            QCOMPARE(ShownChart->view.metresPerPixel, before / NotchZoom);
            QVERIFY2(PixelsFrom(under, pointer) <= 1, qPrintable(QString::number(notch)));
        }
        QVERIFY(ChartOverNavy(*form) != fittedChart);
        for (int notch = 1; notch <= 10; ++notch) {
            TurnWheel(form->Surface(), pointer, -1);
            QVERIFY2(PixelsFrom(under, pointer) <= 1, qPrintable(QString::number(notch)));
        }
        QVERIFY(std::abs(ShownChart->view.metresPerPixel / fitted.metresPerPixel - 1) < 1e-9);

        QTest::mouseClick(form->Surface(), Qt::LeftButton, {}, pointer);
        QTest::keyClick(form->Surface(), Qt::Key_0);
        QVERIFY(SameView(ShownChart->view, fitted));
        QVERIFY(ChartOverNavy(*form) == fittedChart);
    }

    // A pinch zooms by its scale about the pointer, as the wheel does, and the scale bar follows
    // the new scale.
    void pinchZoomsAboutThePointer_data()
    {
        QTest::addColumn<double>("value"); // the gesture's scale less one
        QTest::addColumn<QPointF>("at");   // as a share of the chart area across and down
        QTest::newRow("spread, middle") << 0.25 << QPointF(0.5, 0.5);
        QTest::newRow("spread, upper left") << 0.6 << QPointF(0.2, 0.15);
        QTest::newRow("pinch, lower right") << -0.2 << QPointF(0.85, 0.8);
    }
    void pinchZoomsAboutThePointer()
    {
        QFETCH(double, value);
        QFETCH(QPointF, at);
        auto form = WindowWith("monterey-bay.geojson");
        QVERIFY(form);
        // In first, so that a pinch has room to zoom out.
        TurnWheel(form->Surface(), QPoint(200, 300), 3);
        const ChartView before = ShownChart->view;
        QVERIFY(ShownChart->scaleBar);
        const ScaleBar barBefore = *ShownChart->scaleBar;
        const PixelBox &area = ShownChart->area;
        const QPoint pointer(area.left + int(at.x() * (area.right - area.left)),
                             area.top + int(at.y() * (area.bottom - area.top)));
        const LocalXY under = ToPlane(before, pointer.x(), pointer.y());

        Pinch(form->Surface(), pointer, value);
        QVERIFY(std::abs(before.metresPerPixel / ShownChart->view.metresPerPixel - (1 + value)) <
                1e-9);
        QVERIFY(PixelsFrom(under, pointer) <= 1);
        QVERIFY(ShownChart->scaleBar);
        const ScaleBar &bar = *ShownChart->scaleBar;
        // The bar measures the same ground at the new scale, within the rounding of its pixels.
        QVERIFY(std::abs(bar.pixels * ShownChart->view.metresPerPixel - bar.metres) <=
                ShownChart->view.metresPerPixel);
        QVERIFY(bar.label != barBefore.label || bar.pixels != barBefore.pixels);
    }

    // A redraw through a new view leaves out the plain water's edge the colours cover: the pixels
    // must be those of the whole plain drawing, through wheel notches in and out, a drag and a
    // pinch, on real coasts with and without land to fill.
    void redrawGivesThePlainDrawing_data()
    {
        QTest::addColumn<QString>("coast");
        for (const char *coast : {"monterey-bay.geojson", "rottnest.geojson",
                                  "santa-barbara-channel.geojson", "taveuni.geojson"})
            QTest::newRow(coast) << coast;
    }
    void redrawGivesThePlainDrawing()
    {
        QFETCH(QString, coast);
        auto form = WindowWith(coast.toUtf8().constData());
        QVERIFY(form);
        MoveSliderTo(form->TrackBarWaveHeight, 25);
        FormSurface *surface = form->Surface();
        const PixelBox &area = ShownChart->area;
        const QPoint middle((area.left + area.right) / 2, (area.top + area.bottom) / 2);
        const std::vector<std::function<void()>> steps = {
            [&] { TurnWheel(surface, middle, 2); },
            [&] { TurnWheel(surface, middle + QPoint(60, -40), 3); },
            [&] { Drag(surface, middle, middle + QPoint(-70, 35)); },
            [&] { Pinch(surface, middle - QPoint(50, 20), -0.3); },
            [&] { TurnWheel(surface, middle, -1); },
        };
        for (std::size_t step = 0; step < steps.size(); ++step) {
            const ChartView view = ShownChart->view;
            steps[step]();
            QVERIFY2(!SameView(ShownChart->view, view), qPrintable(QString::number(step)));
            const QImage redrawn = ChartOverNavy(*form);
            QVERIFY2(redrawn == PlainDrawing(*form), qPrintable(QString::number(step)));
        }
    }

    // A direction asked for before the shelter worked out ahead reaches it shows the segments in
    // view at once and the rest when its shelter is ready: the chart and the largest height
    // then are those of a window that works out every direction as it is asked for.
    void directionBeforeItsShelterIsReady()
    {
        // The largest test coast, whose preparation takes long enough to be caught under way.
        const char *const coast = "santa-barbara-channel.geojson";
        const QPoint at(220, 260);
        WindowLook asked{};
        {
            auto form = WindowWith(coast, false);
            QVERIFY(form);
            TurnWheel(form->Surface(), at, 2);
            MoveSliderTo(form->TrackBarWindDirection, form->TrackBarWindDirection->Max);
            asked = WindowLook::Of(*form);
        }
        auto form = WindowWith(coast);
        QVERIFY(form);
        TurnWheel(form->Surface(), at, 2);
        // The preparation starts once the first frame is out, from the thumb outward: the far
        // end of the slider comes last.
        QTRY_VERIFY(Form1->Map->Coast()->shelter->KeptDirections() > 1);
        MoveSliderTo(form->TrackBarWindDirection, form->TrackBarWindDirection->Max);
        const bool inViewFirst = !Form1->Map->Worked().EvaluatedWhole();
        QTRY_VERIFY_WITH_TIMEOUT(Form1->Map->Worked().EvaluatedWhole(), 60000);
        QCOMPARE(QString::fromStdString(form->EditBoxMaxAmp->Text),
                 QString::fromStdString(asked.largest));
        QVERIFY(ChartOverNavy(*form) == asked.chart);
        QCOMPARE(QString::fromStdString(form->EditBoxSwellDirection->Text),
                 QString::fromStdString(asked.direction));
        if (!inViewFirst)
            QSKIP("the preparation had reached the far end already: only the whole coast's path "
                  "ran");
    }

    // Past the whole coast the wheel changes nothing; in, it stops at about a metre a pixel.
    void zoomKeepsToItsLimits()
    {
        auto form = WindowWith("monterey-bay.geojson");
        QVERIFY(form);
        const ChartView fitted = ShownChart->view;
        const QImage fittedChart = ChartOverNavy(*form);
        const QPoint middle(200, 300);
        TurnWheel(form->Surface(), middle, -3);
        QVERIFY(SameView(ShownChart->view, fitted));
        QVERIFY(ChartOverNavy(*form) == fittedChart);
        for (int turn = 0; turn < 20; ++turn)
            TurnWheel(form->Surface(), middle, 5);
        QCOMPARE(ShownChart->view.metresPerPixel, ClosestMetresPerPixel);
    }

    // With the chart given the focus by a click, + and - zoom about its middle and the arrow
    // keys move the map; the point at the middle goes where the key sends it.
    void keysZoomAndPan_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<double>("zoom");  // the scale before over the scale after
        QTest::addColumn<QPoint>("moves"); // where the middle's point goes
        QTest::newRow("+") << int(Qt::Key_Plus) << KeyZoom << QPoint(0, 0);
        QTest::newRow("= (+ unshifted)") << int(Qt::Key_Equal) << KeyZoom << QPoint(0, 0);
        QTest::newRow("-") << int(Qt::Key_Minus) << 1 / KeyZoom << QPoint(0, 0);
        QTest::newRow("left") << int(Qt::Key_Left) << 1.0 << QPoint(KeyPan, 0);
        QTest::newRow("right") << int(Qt::Key_Right) << 1.0 << QPoint(-KeyPan, 0);
        QTest::newRow("up") << int(Qt::Key_Up) << 1.0 << QPoint(0, KeyPan);
        QTest::newRow("down") << int(Qt::Key_Down) << 1.0 << QPoint(0, -KeyPan);
    }
    void keysZoomAndPan()
    {
        QFETCH(int, key);
        QFETCH(double, zoom);
        QFETCH(QPoint, moves);
        auto form = WindowWith("monterey-bay.geojson");
        QVERIFY(form);
        // Zoomed in first, so that zooming out and panning have room.
        TurnWheel(form->Surface(), QPoint(200, 300), 4);
        const ChartView before = ShownChart->view;
        QTest::mouseClick(form->Surface(), Qt::LeftButton, {}, QPoint(200, 300));
        QVERIFY(form->Surface()->hasFocus());
        const QPointF middle = Unrounded(before, before.centre);
        QTest::keyClick(form->Surface(), Qt::Key(key));
        QVERIFY(std::abs(before.metresPerPixel / ShownChart->view.metresPerPixel - zoom) < 1e-9);
        const QPointF moved = Unrounded(ShownChart->view, before.centre) - middle - moves;
        QVERIFY2(std::hypot(moved.x(), moved.y()) < 1e-6, qPrintable(QString::number(moved.x())));
    }

    // A slider with the focus keeps its arrow keys: the chart does not move.
    void sliderKeepsItsKeys()
    {
        auto form = WindowWith("monterey-bay.geojson");
        QVERIFY(form);
        TurnWheel(form->Surface(), QPoint(200, 300), 4);
        const ChartView before = ShownChart->view;
        const int position = form->TrackBarWindDirection->Position;
        form->TrackBarWindDirection->Widget()->setFocus();
        QTest::keyClick(form->TrackBarWindDirection->Widget(), Qt::Key_Right);
        QCOMPARE(int(form->TrackBarWindDirection->Position), position + 1);
        QVERIFY(SameView(ShownChart->view, before));
    }

    // A drag moves the map by its length: the point under the press is under the release. While
    // it goes on, the drawing follows the pointer.
    void dragMovesTheMap_data()
    {
        QTest::addColumn<QPoint>("drag");
        QTest::newRow("right and down") << QPoint(90, 40);
        QTest::newRow("left") << QPoint(-150, 0);
        QTest::newRow("up a pixel") << QPoint(0, -1);
    }
    void dragMovesTheMap()
    {
        QFETCH(QPoint, drag);
        auto form = WindowWith("monterey-bay.geojson");
        QVERIFY(form);
        TurnWheel(form->Surface(), QPoint(200, 300), 3);
        const QPoint from(220, 280);
        const LocalXY grabbed = ToPlane(ShownChart->view, from.x(), from.y());
        QTest::mousePress(form->Surface(), Qt::LeftButton, {}, from);
        QTest::mouseMove(form->Surface(), from + drag);
        QCOMPARE(form->Surface()->DragOffset(), drag);
        QTest::mouseRelease(form->Surface(), Qt::LeftButton, {}, from + drag);
        QCOMPARE(form->Surface()->DragOffset(), QPoint());
        QVERIFY(PixelsFrom(grabbed, from + drag) <= 0.5);
    }

    // A larger window keeps the zoomed view's centre and scale.
    void resizeKeepsTheZoomedView()
    {
        auto form = WindowWith("monterey-bay.geojson");
        QVERIFY(form);
        TurnWheel(form->Surface(), QPoint(150, 200), 5);
        const ChartView zoomed = ShownChart->view;
        form->Window()->resize(QSize(1300, 900));
        const PixelBox area = WindowChartArea(true, {1300, 900});
        QTRY_VERIFY(ShownChart->area == area);
        QCOMPARE(ShownChart->view.centre, zoomed.centre);
        QCOMPARE(ShownChart->view.metresPerPixel, zoomed.metresPerPixel);
        QVERIFY(ShownChart->view.box == CoastBox(area));
        // And the wheel still zooms in the larger chart.
        TurnWheel(form->Surface(), QPoint(area.right - 100, area.bottom - 100), 1);
        QCOMPARE(ShownChart->view.metresPerPixel, zoomed.metresPerPixel / NotchZoom);
    }

    // Where several segments fall in one pixel, the hint reads the one with the highest shore
    // height and says how many there are.
    void hintReadsTheHighestInAPixel()
    {
        // A shore 5 km long, east, that ends in six steps of a tenth of a metre, facing two ways
        // by turns: at its fitted scale they all fall in the pixel where the shore ends.
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        QFile file(folder.filePath("steps.geojson"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        QString coordinates = "[0, 0], [0.05, 0]";
        for (int step = 1; step <= 6; ++step)
            coordinates += QStringLiteral(", [%1, %2]")
                               .arg(0.05 + step * 1e-6, 0, 'f', 7)
                               .arg(step % 2 ? 1e-6 : 0.8e-6, 0, 'f', 7);
        file.write(("{\"type\": \"LineString\", \"coordinates\": [" + coordinates + "]}").toUtf8());
        file.close();
        auto form = BuildWindow();
        QVERIFY(ShowWindow(*form));
        std::string error;
        QVERIFY2(form->Map->OpenCoast(ReadWhole(file.fileName().toStdString()), error),
                 error.c_str());
        MoveSliderTo(form->TrackBarWaveHeight, 30);
        const ChartLayout &chart = *ShownChart;
        const ShoreTables tables = chart.coast->tables();
        // A pixel of the chart where several segments lie whole.
        int found = -1;
        int count = 0;
        for (std::size_t i = 0; i < chart.from.size() && found < 0; ++i) {
            if (chart.from[i] != chart.to[i])
                continue;
            const CoastPoint pixel = chart.from[i];
            int here = 0;
            int highest = -1;
            bool differ = false;
            for (std::size_t j = 0; j < chart.from.size(); ++j)
                if (chart.from[j] == pixel && chart.to[j] == pixel) {
                    ++here;
                    differ = differ || tables.shoreHeights[j] != tables.shoreHeights[i];
                    if (highest < 0 || tables.shoreHeights[j] >= tables.shoreHeights[highest])
                        highest = int(j);
                }
            if (here > 1 && differ) {
                found = highest;
                count = here;
            }
        }
        QVERIFY(found >= 0);
        const CoastPoint pixel = chart.from[found];
        const QString hint = Utf8(form->HintAt(pixel.x, pixel.y));
        QVERIFY2(hint.startsWith(QStringLiteral("Segment %1\n").arg(found)), qPrintable(hint));
        QVERIFY2(hint.endsWith(QStringLiteral("\nHighest of %1 segments in this pixel").arg(count)),
                 qPrintable(hint));
    }

    // The built-in coast does not zoom: the wheel, a pinch, the keys, a drag and a double-click
    // leave its chart as it is, and a click gives the chart no focus.
    void builtInCoastStaysAsItIs_data()
    {
        QTest::addColumn<QString>("input");
        QTest::newRow("wheel in") << "wheel in";
        QTest::newRow("wheel out") << "wheel out";
        QTest::newRow("double-click") << "double-click";
        QTest::newRow("drag") << "drag";
        QTest::newRow("pinch") << "pinch";
        QTest::newRow("click, +") << "+";
        QTest::newRow("click, 0") << "0";
        QTest::newRow("click, left") << "left";
    }
    void builtInCoastStaysAsItIs()
    {
        QFETCH(QString, input);
        auto form = BuildWindow();
        QVERIFY(ShowWindow(*form));
        form->ButtonPlotBeachAnglesClick(nullptr);
        MoveSliderTo(form->TrackBarWaveHeight, 20);
        const QImage before = ChartOverNavy(*form);
        const ChartView view = ShownChart->view;
        QWidget *focused = QApplication::focusWidget();
        FormSurface *surface = form->Surface();
        const QPoint at(150, 250);
        if (input == "wheel in" || input == "wheel out")
            TurnWheel(surface, at, input == "wheel in" ? 2 : -2);
        else if (input == "double-click")
            QTest::mouseDClick(surface, Qt::LeftButton, {}, at);
        else if (input == "drag")
            Drag(surface, at, at + QPoint(40, 30));
        else if (input == "pinch")
            Pinch(surface, at, 0.5);
        else {
            QTest::mouseClick(surface, Qt::LeftButton, {}, at);
            QCOMPARE(QApplication::focusWidget(), focused);
            const Qt::Key key = input == "+"   ? Qt::Key_Plus
                                : input == "0" ? Qt::Key_0
                                               : Qt::Key_Left;
            QTest::keyClick(surface, key);
        }
        QApplication::processEvents();
        QVERIFY(SameView(ShownChart->view, view));
        QVERIFY(ChartOverNavy(*form) == before);
    }
};

QTEST_MAIN(ChartZoomWindowTest)
#include "ChartZoomWindowTest.moc"
