// The chart's pointer and keys reach the tool that does what they ask, and no other: the wheel
// and a drag change the view alone, a click pins the beach under it and leaves the view, Esc
// unpins; on the built-in coast nothing takes them and the chart stays as it is.
#include "ChartLayout.h"
#include "CoastChart.h"
#include "CoastWindowFixture.h"
#include "ZoomPanTool.h"

#include <QtTest>

#include <cmath>

namespace {

enum class Input
{
    Wheel,
    Drag,
    Click,
};

// A point of the water's edge: the middle of the segment drawn longest.
QPoint OnTheEdge()
{
    std::size_t longest = 0;
    double length = 0;
    for (std::size_t i = 0; i < ShownChart->from.size(); ++i) {
        const double drawn = std::hypot(ShownChart->to[i].x - ShownChart->from[i].x,
                                        ShownChart->to[i].y - ShownChart->from[i].y);
        if (drawn > length) {
            length = drawn;
            longest = i;
        }
    }
    return QPoint((ShownChart->from[longest].x + ShownChart->to[longest].x) / 2,
                  (ShownChart->from[longest].y + ShownChart->to[longest].y) / 2);
}

void Send(TForm1 &form, Input input, QPoint at)
{
    switch (input) {
    case Input::Wheel:
        form.Chart.Wheel(at.x(), at.y(), 1);
        return;
    case Input::Drag:
        form.Chart.Dragged(40, -25);
        return;
    case Input::Click:
        form.Chart.Clicked(at.x(), at.y());
        return;
    }
}

} // namespace

Q_DECLARE_METATYPE(Input)

class MapToolsTest : public QObject
{
    Q_OBJECT

  private slots:
    void eachInputReachesItsTool_data()
    {
        QTest::addColumn<Input>("input");
        QTest::addColumn<double>("scale"); // the view's metres a pixel afterwards, against before
        QTest::addColumn<bool>("moves");   // the view's centre moves
        QTest::addColumn<bool>("pins");
        QTest::newRow("wheel notch") << Input::Wheel << 1 / NotchZoom << true << false;
        QTest::newRow("drag") << Input::Drag << 1.0 << true << false;
        QTest::newRow("click on a beach") << Input::Click << 1.0 << false << true;
    }

    void eachInputReachesItsTool()
    {
        QFETCH(Input, input);
        QFETCH(double, scale);
        QFETCH(bool, moves);
        QFETCH(bool, pins);
        const auto form = ShownWithCoast(TestCoast("monterey-bay.geojson"), 20);
        QVERIFY(form);
        const ChartView before = ShownChart->view;
        const QPoint at = OnTheEdge();
        const int segment = SegmentAt(at.x(), at.y());
        QVERIFY(segment >= 0);

        Send(*form, input, at);
        const ChartView after = ShownChart->view;
        QVERIFY(qFuzzyCompare(after.metresPerPixel, before.metresPerPixel * scale));
        QCOMPARE(after.centre.x != before.centre.x || after.centre.y != before.centre.y, moves);
        QCOMPARE(form->Map->Pinned() != nullptr, pins);
        if (pins) {
            QCOMPARE(int(form->Map->Pinned()->segment), SegmentsAt(at.x(), at.y()).segment);
            // Esc goes to the pin, which takes it while a beach is pinned, and then no longer.
            QVERIFY(form->Chart.Key(ChartKey::Escape));
            QVERIFY(form->Map->Pinned() == nullptr);
            QVERIFY(!form->Chart.Key(ChartKey::Escape));
        }
    }

    void builtInCoastTakesNone_data()
    {
        QTest::addColumn<Input>("input");
        QTest::newRow("wheel notch") << Input::Wheel;
        QTest::newRow("drag") << Input::Drag;
        QTest::newRow("click") << Input::Click;
    }

    void builtInCoastTakesNone()
    {
        QFETCH(Input, input);
        auto form = BuildWindow();
        QVERIFY(ShowWindow(*form));
        MoveSliderTo(form->TrackBarWaveHeight, 20);
        MoveSliderTo(form->TrackBarWindDirection, 250);
        const ChartView before = ShownChart->view;
        const QImage chart = ChartOverNavy(*form);

        Send(*form, input, QPoint(BeachPoints[10].x, BeachPoints[10].y + ChartOffsetY));
        for (const ChartKey key : {ChartKey::ZoomIn, ChartKey::Left, ChartKey::Escape})
            QVERIFY(!form->Chart.Key(key));
        QCoreApplication::processEvents();
        QCOMPARE(ShownChart->view.metresPerPixel, before.metresPerPixel);
        QCOMPARE(ShownChart->view.centre.x, before.centre.x);
        QVERIFY(form->Map->Pinned() == nullptr);
        QVERIFY(ChartOverNavy(*form) == chart);
    }
};

QTEST_MAIN(MapToolsTest)
#include "MapToolsTest.moc"
