#include "ClientAreaPicture.h"
#include "ClimateTimes.h"
#include "CoastModel.h"
#include "CoastWindowFixture.h"
#include "DirectionRange.h"
#include "NumberText.h"
#include "WindowArrangement.h"

#include <QAbstractSlider>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

constexpr int WaitMs = 60000;

std::string TestClimate(const char *name)
{
    return std::string(SWELL_TEST_CLIMATES) + "/" + name;
}

const std::string Coast = TestCoast("half-moon-bay.geojson");

// A window shown with the coast open and the climate over it; none if any of it fails.
std::unique_ptr<TForm1> ShownWithClimate(const std::string &climate)
{
    auto form = BuildWindow();
    std::string error;
    if (!ShowWindow(*form) || !form->Map->OpenCoast(ReadWhole(Coast), error))
        return nullptr;
    if (!climate.empty() && !form->Map->OpenClimate(climate, DefaultExposureAbove, error))
        return nullptr;
    return form;
}

const ClimateRecord &RecordAt(std::size_t position)
{
    const WindowClimate &climate = *Form1->Map->Climate();
    return climate.climate.records[climate.byTime[position]];
}

// The chart area cut out of a client-area picture.
QImage ChartPart(const QImage &picture, const TForm1 &form)
{
    const PixelBox area = WindowChartArea(true, {form.ClientWidth(), form.ClientHeight()});
    return picture.copy(0, 0, area.right, area.bottom).convertToFormat(QImage::Format_RGB32);
}

// swellchart-cli render's picture of the coast with the climate's record at that time, in a
// window of the form's client size.
QImage RenderedAt(const TForm1 &form, const std::string &climate, const QString &at)
{
    QTemporaryDir folder;
    const QString picture = folder.filePath("at.png");
    QProcess cli;
    cli.start(SWELLCHART_CLI,
              {"render", "--coast", Utf8(Coast), "--climate", Utf8(climate), "--at", at, "--size",
               QString("%1x%2").arg(form.ClientWidth()).arg(form.ClientHeight()), "--output",
               picture});
    if (!cli.waitForFinished(WaitMs) || cli.exitCode() != 0)
        return {};
    return QImage(picture);
}

QImage ClientArea(const TForm1 &form)
{
    QTemporaryDir folder;
    const std::string path = folder.filePath("window.png").toStdString();
    std::string error;
    if (!SaveClientArea(form, path, 1, error))
        return {};
    return QImage(Utf8(path));
}

} // namespace

// The time slider of a buoy record open over a coast read from a file: each record's swell on the
// chart exactly, the sliders following as far as they go, Play an hour a frame, and no slider
// where there is no time to play.
class TimeSliderTest : public QObject
{
    Q_OBJECT

  private slots:
    void recordSwellIsTheChartsSwell_data()
    {
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("at");
        QTest::addColumn<QString>("shown");
        // Records at 19:50 (296 degrees, 3.05 m), 21:50 (290, 2.90) and 23:50 (99, 2.71); the
        // coast's slider runs round the whole compass, and reaches each.
        QTest::newRow("first") << 0 << "2015-12-31 19:50"
                               << "2015-12-31 19:50 UTC";
        QTest::newRow("between records") << 1 << "2015-12-31 22:49"
                                         << "2015-12-31 21:50 UTC";
        QTest::newRow("from the other side of the compass") << 2 << "2016-01-01 00:00"
                                                            << "2015-12-31 23:50 UTC";
    }
    void recordSwellIsTheChartsSwell()
    {
        QFETCH(int, position);
        QFETCH(QString, at);
        QFETCH(QString, shown);
        const std::string climate = TestClimate("historical-2015.txt");
        auto form = ShownWithClimate(climate);
        QVERIFY(form);
        QVERIFY(Form1->Map->ExposureShown());
        // From the other end, so every row moves the slider.
        MoveSliderTo(form->Map->Time().TrackBarTime, position == 0 ? 2 : 0);
        MoveSliderTo(form->Map->Time().TrackBarTime, position);
        QCOMPARE(form->Map->RecordShown(), std::optional<std::size_t>(position));
        QVERIFY(!Form1->Map->ExposureShown());

        const ClimateRecord &record = RecordAt(std::size_t(position));
        QCOMPARE(Utf8(form->Map->Time().LabelTime->Caption), shown);
        QCOMPARE(SwellDirection, record.direction);
        QCOMPARE(SwellAngle, SwellArrowAngle(record.direction));
        QCOMPARE(SeaWaveHeight, record.height);
        QCOMPARE(Utf8(form->EditBoxSwellDirection->Text), Utf8(FloatToStr(record.direction)));
        QCOMPARE(Utf8(form->EditBoxWaveHeight->Text), Utf8(FloatToStr(record.height)));
        const TTrackBar &direction = *form->TrackBarWindDirection;
        QCOMPARE(int(direction.Position), int(std::lround(record.direction)));
        QCOMPARE(int(form->TrackBarWaveHeight->Position), int(std::lround(record.height)));

        // A direction the shelter's preparation has not reached shows the segments in view first;
        // the rest of the coast follows.
        QTRY_VERIFY_WITH_TIMEOUT(Form1->Map->Worked().EvaluatedWhole(), 60000);
        const QImage window = ClientArea(*form);
        const QImage rendered = RenderedAt(*form, climate, at);
        QVERIFY(!window.isNull());
        QVERIFY(!rendered.isNull());
        QVERIFY(ChartPart(window, *form) == ChartPart(rendered, *form));
    }

    // The direction slider moved by the user gives the swell back to the sliders.
    void directionSliderTakesTheSwellBack()
    {
        auto form = ShownWithClimate(TestClimate("historical-2015.txt"));
        QVERIFY(form);
        MoveSliderTo(form->Map->Time().TrackBarTime, 2);
        QCOMPARE(SwellDirection, 99.0);
        TTrackBar &direction = *form->TrackBarWindDirection;
        MoveSliderTo(&direction, direction.Min + 10);
        QVERIFY(!form->Map->RecordShown());
        QCOMPARE(SwellDirection, double(CompassDegrees(direction.Min + 10)));
    }

    void spaceTogglesPlay_data()
    {
        QTest::addColumn<QString>("control");
        QTest::newRow("time slider") << "TrackBarTime";
        QTest::newRow("play button") << "ButtonPlay";
    }
    void spaceTogglesPlay()
    {
        QFETCH(QString, control);
        auto form = ShownWithClimate(TestClimate("historical-2015.txt"));
        QVERIFY(form);
        QWidget *widget = form->FindAnyControl(control.toStdString())->Widget();
        widget->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY_WITH_TIMEOUT(widget->hasFocus(), WaitMs);
        QVERIFY(!form->Map->Playing());
        QTest::keyClick(widget, Qt::Key_Space);
        QVERIFY(form->Map->Playing());
        QCOMPARE(Utf8(form->Map->Time().ButtonPlay->Caption), QString("Pause"));
        QTest::keyClick(widget, Qt::Key_Space);
        QVERIFY(!form->Map->Playing());
        QCOMPARE(Utf8(form->Map->Time().ButtonPlay->Caption), QString("Play"));
    }

    // Realtime records kept at 11:40, 12:20 and 12:50 (11:50 has no direction, 12:40 no height):
    // an hour on from 11:40 is 12:50, and none comes an hour after 12:20.
    void playStepsAnHourAndStopsAtTheEnd_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("from");
        QTest::addColumn<QString>("last");
        QTest::newRow("hourly, from the first")
            << "historical-2015.txt" << 0 << "2015-12-31 23:50 UTC";
        QTest::newRow("ten-minute, from the first")
            << "realtime.txt" << 0 << "2024-01-15 12:50 UTC";
        QTest::newRow("no record an hour on") << "realtime.txt" << 1 << "2024-01-15 12:20 UTC";
        QTest::newRow("from the last, again from the first")
            << "realtime.txt" << 2 << "2024-01-15 12:50 UTC";
    }
    void playStepsAnHourAndStopsAtTheEnd()
    {
        QFETCH(QString, file);
        QFETCH(int, from);
        QFETCH(QString, last);
        auto form = ShownWithClimate(TestClimate(file.toUtf8().constData()));
        QVERIFY(form);
        MoveSliderTo(form->Map->Time().TrackBarTime, from);
        // Every place the slider is put at, in order.
        QSignalSpy moves(qobject_cast<QAbstractSlider *>(form->Map->Time().TrackBarTime->Widget()),
                         &QAbstractSlider::valueChanged);
        form->Map->Time().ButtonPlay->Click();
        QVERIFY(form->Map->Playing());
        QTRY_VERIFY_WITH_TIMEOUT(!form->Map->Playing(), WaitMs);
        std::vector<int> passed{from};
        for (const QList<QVariant> &move : moves)
            passed.push_back(move.front().toInt());
        QVERIFY(!form->Map->Playing());
        QCOMPARE(Utf8(form->Map->Time().LabelTime->Caption), last);
        QCOMPARE(Utf8(form->Map->Time().ButtonPlay->Caption), QString("Play"));
        const WindowClimate &climate = *Form1->Map->Climate();
        // Play at the last record starts again at the first.
        if (std::size_t(from) + 1 == climate.byTime.size()) {
            QVERIFY(passed.size() >= 2);
            QCOMPARE(passed[1], 0);
            passed.erase(passed.begin());
        }
        for (std::size_t i = 1; i < passed.size(); ++i)
            QCOMPARE(std::optional<std::size_t>(passed[i]),
                     RecordAnHourOn(climate.climate, climate.byTime, std::size_t(passed[i - 1])));
    }

    void timeControlsOnlyForABuoyRecord_data()
    {
        QTest::addColumn<bool>("coast");
        QTest::addColumn<QString>("climate");
        QTest::addColumn<bool>("shown");
        QTest::newRow("built-in coast") << false << "" << false;
        QTest::newRow("coast, no climate") << true << "" << false;
        QTest::newRow("climate table") << true << "table.csv" << false;
        QTest::newRow("buoy record") << true << "historical-2015.txt" << true;
    }
    void timeControlsOnlyForABuoyRecord()
    {
        QFETCH(bool, coast);
        QFETCH(QString, climate);
        QFETCH(bool, shown);
        std::unique_ptr<TForm1> form;
        if (coast) {
            form = ShownWithClimate(climate.isEmpty() ? std::string()
                                                      : TestClimate(climate.toUtf8().constData()));
        } else {
            form = BuildWindow();
            QVERIFY(ShowWindow(*form));
        }
        QVERIFY(form);
        for (const TControl *control :
             {static_cast<const TControl *>(form->Map->Time().TrackBarTime),
              static_cast<const TControl *>(form->Map->Time().ButtonPlay),
              static_cast<const TControl *>(form->Map->Time().LabelTime)})
            QCOMPARE(bool(control->Visible), shown);
        QCOMPARE(form->Map->ShowRecordAt(0), shown);
        // A coast opened after it takes the climate, and the time controls, away.
        if (shown) {
            std::string error;
            QVERIFY(form->Map->OpenCoast(ReadWhole(Coast), error));
            QVERIFY(!form->Map->Time().TrackBarTime->Visible);
            QVERIFY(!form->Map->RecordShown());
        }
    }
};

QTEST_MAIN(TimeSliderTest)
#include "TimeSliderTest.moc"
