/*
 * Drives the window on its built-in coast through its sliders and buttons, then checks three
 * things together: the chart's pixels, the three text boxes and the global model variables behind
 * them. A test builds and shows its window first, since the sliders and the canvas belong to it,
 * then moves sliders and compares the result with fixed values or with a snapshot taken earlier.
 * The model is global, so a test that needs its old values copies them before the step it
 * examines.
 */
#include "CoastModel.h"
#include "FormWindow.h"
#include "WindowFixture.h"

#include <QtTest>

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

namespace {

struct SegmentColour
{
    int segment;
    QColor colour;
};

// Swell from 185 degrees at sea height 20: the largest shore height truncates to 9 (segment 2).
const std::vector<SegmentColour> ColoursAt185Height20 = {
    {2, QColor(255, 255, 255)}, // height 9 of 9
    {4, QColor(255, 85, 0)},    // 6 of 9
    {10, QColor(28, 255, 0)},   // 4
    {16, QColor(0, 142, 255)},  // 2
    {19, QColor(0, 0, 199)},    // 1
    {21, QColor(0, 0, 0)},      // facing away
};

// The corner-to-corner box round the compass, arrow tips and all.
const QRect CompassBox(30, 200, 121, 121);

// Both loops include the far edge, because QRect's bottom() and right() are the last pixels
// inside: CompassBox covers x 30 to 150 and y 200 to 320. One pixel that is not exactly Navy fails
// the box.
bool NothingDrawnIn(const QImage &chart, const QRect &box)
{
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x)
            if (chart.pixelColor(x, y) != Navy)
                return false;
    return true;
}

// What the three boxes read at one moment, copied into strings so that later changes to the form
// leave it alone. Equality is exact, to the last digit shown.
struct Texts
{
    std::string direction, height, maximum;
    friend bool operator==(const Texts &, const Texts &) = default;
};

Texts TextsOf(const TForm1 &form)
{
    return {form.EditBoxSwellDirection->Text, form.EditBoxWaveHeight->Text,
            form.EditBoxMaxAmp->Text};
}

} // namespace

class ChartBehaviourTest : public QObject
{
    Q_OBJECT

  private slots:
    // The slider raises its change at the step and again at the end of the move; the second run
    // rubs out exactly the arrow the first drew and draws it again.
    void repeatedChangeAtOnePositionGivesTheSamePicture_data()
    {
        QTest::addColumn<QString>("moved");
        QTest::addColumn<int>("position");
        QTest::newRow("direction 185") << "direction" << 185;
        QTest::newRow("direction 210") << "direction" << 210;
        QTest::newRow("direction 270") << "direction" << 270;
        QTest::newRow("direction 300") << "direction" << 300;
        QTest::newRow("height 20") << "height" << 20;
        QTest::newRow("height 30") << "height" << 30;
    }
    void repeatedChangeAtOnePositionGivesTheSamePicture()
    {
        QFETCH(QString, moved);
        QFETCH(int, position);

        auto form = BuildWindow();
        QVERIFY(ShowWindow(*form));
        // Both sliders move first, so texts, colours and an arrow for 240 are there before the
        // step under test.
        MoveSliderTo(form->TrackBarWaveHeight, 12);
        MoveSliderTo(form->TrackBarWindDirection, 240);
        TTrackBar *slider =
            moved == "direction" ? form->TrackBarWindDirection : form->TrackBarWaveHeight;
        // Setting Position raises no change, so the chart still shows the old state. For the row
        // 185 the thumb waits at 184 and the key press makes the one step to 185.
        slider->Position = position - 1;

        // Press and release are sent apart so that the picture can be taken between the change at
        // the step and the one at the end of the move.
        QTest::keyPress(slider->Widget(), Qt::Key_Right);
        const QImage afterStep = ChartOverNavy(*form);
        const Texts textsAfterStep = TextsOf(*form);
        QTest::keyRelease(slider->Widget(), Qt::Key_Right);

        QCOMPARE(ChartOverNavy(*form), afterStep);
        QVERIFY(TextsOf(*form) == textsAfterStep);
        QCOMPARE(int(slider->Position), position);
    }

    void clearWipesTheDrawingAndKeepsModelAndTexts()
    {
        auto form = BuildWindow();
        QVERIFY(ShowWindow(*form));
        MoveSliderTo(form->TrackBarWaveHeight, 30);
        MoveSliderTo(form->TrackBarWindDirection, 270);
        form->ButtonPlotBeachAngles->Click();
        QVERIFY(!ChartIsEmpty(*form));
        const Texts texts = TextsOf(*form);
        // Copies, not references: the comparison after Clear needs the values from before it.
        const std::vector<double> heights(std::begin(ShoreHeights), std::end(ShoreHeights));
        const double maximum = MaxShoreHeight;
        const double arrowAngle = PreviousSwellAngle;

        form->ButtonClear->Click();

        QVERIFY(ChartIsEmpty(*form));
        QCOMPARE(form->Window()->grab().toImage().pixelColor(Hub), Navy);
        QVERIFY(TextsOf(*form) == texts);
        QCOMPARE(texts.direction, std::string("270"));
        QCOMPARE(texts.maximum, std::string("14.9667773678491"));
        QCOMPARE(SwellDirection, 270.0);
        QCOMPARE(SeaWaveHeight, 30.0);
        QCOMPARE(MaxShoreHeight, maximum);
        // The angle of the last arrow outlives the drawing, so the next change of direction still
        // rubs out at the old place.
        QCOMPARE(PreviousSwellAngle, arrowAngle);
        QVERIFY(std::equal(heights.begin(), heights.end(), std::begin(ShoreHeights)));
    }

    // The first change after Clear rubs out an arrow that is no longer on the canvas; that must
    // leave plain background, not a trace of the arrow for 270.
    void directionAfterClearDrawsArrowAndCoastAgain()
    {
        auto form = BuildWindow();
        QVERIFY(ShowWindow(*form));
        MoveSliderTo(form->TrackBarWaveHeight, 20);
        MoveSliderTo(form->TrackBarWindDirection, 270);
        form->ButtonClear->Click();
        QVERIFY(ChartIsEmpty(*form));

        MoveSliderTo(form->TrackBarWindDirection, 185);

        const QImage chart = ChartOverNavy(*form);
        QCOMPARE(chart.pixelColor(Hub), White);
        // The compass is centred on (90, 260) and the arrow reaches about 50 pixels each way.
        // Swell from 185 runs toward 5 degrees: 50 sin 5 is about 4 across and 50 cos 5 about 50
        // up, giving (94, 210).
        QCOMPARE(chart.pixelColor(94, 210), Fuchsia); // head of the arrow for 185
        QCOMPARE(chart.pixelColor(85, 309), Black);   // its tail
        QCOMPARE(chart.pixelColor(140, 260), Navy);   // the arrow for 270, rubbed out again
        for (const auto &[segment, colour] : ColoursAt185Height20)
            QCOMPARE(chart.pixelColor(SegmentMiddle(segment)), colour);
        QCOMPARE(std::string(form->EditBoxSwellDirection->Text), std::string("185"));
    }

    // The sliders already show a swell and a height when the window opens; moving one of them
    // alone works from what both show.
    void heightAloneUsesTheDirectionTheSliderShows()
    {
        auto form = BuildWindow();
        QVERIFY(ShowWindow(*form));
        QCOMPARE(PreviousSwellAngle, 0.0);
        QVERIFY(ChartIsEmpty(*form));

        MoveSliderTo(form->TrackBarWaveHeight, 20);

        // Truncated, this is the 9 that the colour table is scaled to; the table fits because the
        // direction slider opens at 185.
        QCOMPARE(std::string(form->EditBoxMaxAmp->Text), std::string("9.9571688128659"));
        QCOMPARE(std::string(form->EditBoxWaveHeight->Text), std::string("20"));
        // Moving the height fills in neither the direction's text nor the compass, so the angle of
        // the last arrow stays 0 too.
        QCOMPARE(std::string(form->EditBoxSwellDirection->Text), std::string());
        const QImage chart = ChartOverNavy(*form);
        for (const auto &[segment, colour] : ColoursAt185Height20)
            QCOMPARE(chart.pixelColor(SegmentMiddle(segment)), colour);
        QVERIFY(NothingDrawnIn(chart, CompassBox));
        QCOMPARE(PreviousSwellAngle, 0.0);
    }

    // The global model is spoilt while the window is hidden, so correct values afterwards can only
    // come from the new showing. The picture, the texts and the last arrow's angle must stay as
    // they were, even though the slider now stands elsewhere.
    void showingAgainRestartsTheModelFromTheSliders()
    {
        auto form = BuildWindow();
        QVERIFY(ShowWindow(*form));
        const std::vector<double> bearings(std::begin(BeachBearings), std::end(BeachBearings));
        MoveSliderTo(form->TrackBarWindDirection, 300);
        MoveSliderTo(form->TrackBarWaveHeight, 30);
        const QImage chart = ChartOverNavy(*form);
        const Texts texts = TextsOf(*form);
        const double arrowAngle = PreviousSwellAngle;

        form->Window()->hide();
        std::fill(std::begin(BeachBearings), std::end(BeachBearings), 0.0);
        SwellDirection = 0;
        SwellAngle = 0;
        SeaWaveHeight = 0;
        form->TrackBarWindDirection->Position = 250; // moved by the program: no change raised
        QVERIFY(ShowWindow(*form));

        QVERIFY(std::equal(bearings.begin(), bearings.end(), std::begin(BeachBearings)));
        QCOMPARE(int(form->TrackBarWindDirection->Position), 250);
        QCOMPARE(int(form->TrackBarWaveHeight->Position), 30);
        QCOMPARE(SwellDirection, 250.0);
        QCOMPARE(SwellAngle, SwellArrowAngle(250));
        QCOMPARE(SeaWaveHeight, 30.0);
        // Still the angle for 300, the arrow on the chart, and not for 250: the next change has to
        // rub out what is really drawn.
        QCOMPARE(PreviousSwellAngle, arrowAngle);
        QCOMPARE(ChartOverNavy(*form), chart); // nothing drawn
        QVERIFY(TextsOf(*form) == texts);
    }
};

// QTEST_MAIN creates the QApplication that widgets need. The moc include has to follow the class,
// because a Q_OBJECT class declared in a .cpp gets its meta-object code that way.
QTEST_MAIN(ChartBehaviourTest)
#include "ChartBehaviourTest.moc"
