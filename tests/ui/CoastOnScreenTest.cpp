// What the window shows of its coast lives in one small state: the form applies a state as it is,
// a coast file gives its state from the coast alone, and opening a file shows just that state.
#include "CoastOnScreen.h"
#include "CoastModel.h"
#include "CoastWindowFixture.h"
#include "DirectionRange.h"
#include "NumberText.h"
#include "ShoreHeightText.h"

#include <QtTest>

#include <cmath>

Q_DECLARE_METATYPE(SliderSetting)

namespace {

// A made-up coast whose segments all face one way, each a kilometre long.
LoadedCoast FacingCoast(double bearing, int segments)
{
    LoadedCoast coast;
    coast.segments.resize(segments);
    for (LoadedSegment &segment : coast.segments)
        segment.length = 1000;
    coast.ResetTables();
    coast.beachBearings.assign(segments, bearing);
    return coast;
}

} // namespace

class CoastOnScreenTest : public QObject
{
    Q_OBJECT

  private slots:
    // The caption and the slider's range and thumb are the state's, whatever they were; nothing
    // is drawn and the model's swell stays until the slider moves, which then takes the one path
    // of every direction change: the model, the arrow and the box, as a compass direction.
    void formAppliesTheStateAsItIs_data()
    {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<SliderSetting>("direction");
        QTest::newRow("across north") << Utf8("TORVALE \u2014 north.geojson")
                                      << SliderSetting{.Min = -40, .Max = 80, .Position = 20};
        QTest::newRow("past 359") << Utf8("TORVALE \u2014 a b.kml")
                                  << SliderSetting{.Min = 300, .Max = 420, .Position = 359};
        QTest::newRow("the built-in range")
            << QString("TORVALE") << SliderSetting{.Min = 180, .Max = 300, .Position = 185};
    }
    void formAppliesTheStateAsItIs()
    {
        QFETCH(QString, caption);
        QFETCH(SliderSetting, direction);
        auto form = BuildWindow();
        QVERIFY(ShowWindow(*form));
        const double swell = SwellDirection;

        form->Map->ShowCoast({caption.toStdString(), direction});

        QCOMPARE(Utf8(form->Caption), caption);
        TTrackBar &slider = *form->TrackBarWindDirection;
        QCOMPARE(slider.Min, direction.Min);
        QCOMPARE(slider.Max, direction.Max);
        QCOMPARE(slider.Position, direction.Position);
        QCOMPARE(SwellDirection, swell);
        QVERIFY(ChartIsEmpty(*form));

        QTest::keyClick(slider.Widget(), Qt::Key_Right);
        const int compass = CompassDegrees(direction.Position + 1);
        QCOMPARE(SwellDirection, double(compass));
        QCOMPARE(Utf8(form->EditBoxSwellDirection->Text), QString::number(compass));
        QVERIFY(!ChartIsEmpty(*form));
    }

    // A coast file's state comes from the coast and the path alone: the caption names the file
    // without its folders, the slider runs round the whole compass from the way the coast faces,
    // and the height slider goes from 0 to where the coast opens in colour.
    void fileCoastState_data()
    {
        QTest::addColumn<double>("bearing");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<SliderSetting>("direction");
        QTest::newRow("facing west")
            << 270.0 << "/data/coasts/west.geojson" << Utf8("TORVALE \u2014 west.geojson")
            << SliderSetting{.Min = 0, .Max = 359, .Position = 270};
        QTest::newRow("facing just east of north, a bare name")
            << 10.0 << "cape.kml" << Utf8("TORVALE \u2014 cape.kml")
            << SliderSetting{.Min = 0, .Max = 359, .Position = 10};
    }
    void fileCoastState()
    {
        QFETCH(double, bearing);
        QFETCH(QString, path);
        QFETCH(QString, caption);
        QFETCH(SliderSetting, direction);
        const CoastOnScreen state = FileCoastOnScreen(FacingCoast(bearing, 5), path.toStdString());
        QCOMPARE(Utf8(state.caption), caption);
        QCOMPARE(state.direction.Min, direction.Min);
        QCOMPARE(state.direction.Max, direction.Max);
        QCOMPARE(state.direction.Position, direction.Position);
        QCOMPARE(state.heightFromZero, OpeningSeaHeight);
    }

    // Opening a file shows its state and nothing else of the slider: the caption and range the
    // coast gives, and the swell, its box and the largest height from where the thumb stands.
    void openingShowsTheFilesState()
    {
        auto form = BuildWindow();
        QVERIFY(ShowWindow(*form));
        MoveSliderTo(form->TrackBarWaveHeight, 30);
        const std::string path = TestCoast("lennox-head.geojson");
        std::string error;
        QVERIFY2(form->Map->OpenCoast(ReadWhole(path), error), error.c_str());

        CoastRun apart;
        QVERIFY(ReadApart(ReadWhole(path), apart));
        const CoastOnScreen state = FileCoastOnScreen(apart.coast, path);
        QCOMPARE(Utf8(form->Caption), Utf8(state.caption));
        const TTrackBar &slider = *form->TrackBarWindDirection;
        QCOMPARE(slider.Min, state.direction.Min);
        QCOMPARE(slider.Max, state.direction.Max);
        QCOMPARE(slider.Position, state.direction.Position);
        QCOMPARE(SwellDirection, double(CompassDegrees(state.direction.Position)));
        QCOMPARE(std::string(form->EditBoxSwellDirection->Text), FloatToStr(SwellDirection));
        apart.Evaluate(SwellDirection, 30);
        QCOMPARE(std::string(form->EditBoxMaxAmp->Text),
                 CentimetreText(apart.coast.maxShoreHeight));
    }
};

QTEST_MAIN(CoastOnScreenTest)
#include "CoastOnScreenTest.moc"
