#include "ClientAreaPicture.h"
#include "CoastChart.h"
#include "CoastModel.h"
#include "CoastWindowFixture.h"
#include "DirectionRange.h"
#include "HeightColour.h"
#include "NumberText.h"
#include "ShoreHeightText.h"
#include "WindowArrangement.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <memory>
#include <set>

namespace {

constexpr int WaitMs = 60000;

const std::string Coast = TestCoast("monterey-bay.geojson");

std::string TestClimate(const char *name)
{
    return std::string(SWELL_TEST_CLIMATES) + "/" + name;
}

// swellchart-cli render's picture with these arguments after the coast's, in a window of the
// form's client size when one is given; a null image when it fails.
QImage Rendered(const QStringList &arguments, const TForm1 *sizedAs = nullptr)
{
    QTemporaryDir folder;
    const QString picture = folder.filePath("render.png");
    QStringList all{"render", "--coast", Utf8(Coast), "--output", picture};
    if (sizedAs)
        all << "--size"
            << QString("%1x%2").arg(sizedAs->ClientWidth()).arg(sizedAs->ClientHeight());
    QProcess cli;
    cli.start(SWELLCHART_CLI, all + arguments);
    if (!cli.waitForFinished(WaitMs) || cli.exitStatus() != QProcess::NormalExit ||
        cli.exitCode() != 0)
        return {};
    return QImage(picture).convertToFormat(QImage::Format_RGB32);
}

QImage ClientArea(const TForm1 &form)
{
    QTemporaryDir folder;
    const std::string path = folder.filePath("window.png").toStdString();
    std::string error;
    if (!SaveClientArea(form, path, 1, error))
        return {};
    return QImage(Utf8(path)).convertToFormat(QImage::Format_RGB32);
}

// The chart area of a client-area picture of a window of that client size.
QImage ChartPart(const QImage &picture)
{
    const PixelBox area = WindowChartArea(true, {picture.width(), picture.height()});
    return picture.copy(0, 0, area.right, area.bottom);
}

// The part of the window the coast is drawn in: the chart less the strip at its foot, whose key
// shows the ramp whatever the heights.
QImage CoastPart(const QImage &picture)
{
    const PixelBox box = ShownChart->drawBox;
    return picture.copy(box.left, box.top, box.right - box.left, box.bottom - box.top);
}

// How many of the chart's pixels carry a colour of the height ramp that only a beach with a
// shore height above nothing takes: not black, nor the colours the arrow and its hub (magenta,
// white), the beach line (yellow) and the markers' rings (red) are drawn in whatever the heights.
int RampColouredPixels(const QImage &chart)
{
    std::set<QRgb> ramp;
    for (int step = 1; step <= 1000; ++step) {
        const ColourValue colour = RatioColour(1.0, step / 1000.0);
        ramp.insert(qRgb(int(colour & 0xFF), int(colour >> 8 & 0xFF), int(colour >> 16 & 0xFF)));
    }
    for (const QRgb drawnAnyway : {qRgb(0, 0, 0), qRgb(255, 255, 255), qRgb(255, 0, 255),
                                   qRgb(255, 255, 0), qRgb(255, 0, 0)})
        ramp.erase(drawnAnyway);
    int count = 0;
    for (int y = 0; y < chart.height(); ++y)
        for (int x = 0; x < chart.width(); ++x)
            count += ramp.contains(chart.pixel(x, y) | 0xFF000000) ? 1 : 0;
    return count;
}

// A window shown with the coast open, the height slider left where it stands. Its shelter is
// worked out as each direction is asked for, as render does, so each picture is whole at once.
std::unique_ptr<TForm1> OpenedOnCoast(int heightBefore = 0)
{
    auto form = BuildWindow();
    std::string error;
    if (!ShowWindow(*form))
        return nullptr;
    form->Map->Worked().PrepareShelterAhead(false);
    form->TrackBarWaveHeight->Position = heightBefore;
    SeaWaveHeight = heightBefore;
    if (!form->Map->OpenCoast(ReadWhole(Coast), error))
        return nullptr;
    return form;
}

const ClimateRecord &RecordAt(const TForm1 &form, std::size_t position)
{
    const WindowClimate &climate = *form.Map->Climate();
    return climate.climate.records[climate.byTime[position]];
}

// The separator the edit boxes use, put back as it was when the test ends.
struct SeparatorFor
{
    explicit SeparatorFor(char separator) : before(DecimalSeparator)
    {
        DecimalSeparator = separator;
    }
    ~SeparatorFor() { DecimalSeparator = before; }
    SeparatorFor(const SeparatorFor &) = delete;
    SeparatorFor &operator=(const SeparatorFor &) = delete;
    char before;
};

} // namespace

// The window's controls on a coast read from a file: the direction slider round the whole compass,
// the coast opening in colour, the boxes and sliders saying what the chart shows, the time row
// inside the window, and the window's shortcuts wherever the focus is.
class WindowControlsTest : public QObject
{
    Q_OBJECT

  private slots:
    // render takes any whole direction on a coast file and draws what the window shows with
    // its slider there; 360 is north, as 0 is.
    void renderTakesEveryDirection_data()
    {
        QTest::addColumn<int>("direction");
        QTest::addColumn<int>("position");
        QTest::newRow("north") << 0 << 0;
        QTest::newRow("east") << 90 << 90;
        QTest::newRow("south by west") << 181 << 181;
        QTest::newRow("a degree west of north") << 359 << 359;
        QTest::newRow("360 is north") << 360 << 0;
    }
    void renderTakesEveryDirection()
    {
        QFETCH(int, direction);
        QFETCH(int, position);
        auto form = OpenedOnCoast();
        QVERIFY(form);
        const QImage rendered = Rendered({"--direction", QString::number(direction)}, form.get());
        QVERIFY(!rendered.isNull());
        MoveSliderTo(form->TrackBarWindDirection, position);
        QCOMPARE(int(form->TrackBarWindDirection->Position), position);
        QCOMPARE(SwellDirection, double(position));
        QCOMPARE(QString::fromStdString(form->EditBoxSwellDirection->Text),
                 QString::number(position));
        const QImage window = ClientArea(*form);
        QCOMPARE(rendered.size(), window.size());
        QVERIFY(ChartPart(rendered) == ChartPart(window));
    }

    // The slider runs 0 to 359 from the way the coast faces, and the arrow keys go round past
    // north either way, the swell and its box following.
    void directionSliderWraps_data()
    {
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("position");
        QTest::newRow("Right at 359") << 359 << int(Qt::Key_Right) << 0;
        QTest::newRow("Up at 359") << 359 << int(Qt::Key_Up) << 0;
        QTest::newRow("Left at 0") << 0 << int(Qt::Key_Left) << 359;
        QTest::newRow("Down at 0") << 0 << int(Qt::Key_Down) << 359;
        QTest::newRow("Right inside") << 200 << int(Qt::Key_Right) << 201;
    }
    void directionSliderWraps()
    {
        QFETCH(int, start);
        QFETCH(int, key);
        QFETCH(int, position);
        auto form = OpenedOnCoast();
        QVERIFY(form);
        TTrackBar &slider = *form->TrackBarWindDirection;
        QCOMPARE(int(slider.Min), 0);
        QCOMPARE(int(slider.Max), 359);
        CoastRun run;
        QVERIFY(ReadApart(ReadWhole(Coast), run));
        std::vector<double> lengths;
        for (const LoadedSegment &segment : run.coast.segments)
            lengths.push_back(segment.length);
        QCOMPARE(int(slider.Position), CoastFacing(run.coast.beachBearings, lengths));

        MoveSliderTo(&slider, start);
        QCOMPARE(int(slider.Position), start);
        QTest::keyClick(slider.Widget(), Qt::Key(key));
        QCOMPARE(int(slider.Position), position);
        QCOMPARE(SwellDirection, double(position));
        QCOMPARE(QString::fromStdString(form->EditBoxSwellDirection->Text),
                 QString::number(position));
    }

    // A coast opened with the height slider at 0 opens at 2, in the ramp's colours; a height the
    // user set stays. render does the same without --height.
    void coastOpensInColour_data()
    {
        QTest::addColumn<int>("before");
        QTest::addColumn<int>("after");
        QTest::newRow("slider at 0") << 0 << OpeningSeaHeight;
        QTest::newRow("a height the user set") << 7 << 7;
    }
    void coastOpensInColour()
    {
        QFETCH(int, before);
        QFETCH(int, after);
        auto form = OpenedOnCoast(before);
        QVERIFY(form);
        QCOMPARE(int(form->TrackBarWaveHeight->Position), after);
        QCOMPARE(SeaWaveHeight, double(after));
        QCOMPARE(QString::fromStdString(form->EditBoxWaveHeight->Text), QString::number(after));
        const QImage opened = ClientArea(*form);
        QVERIFY(RampColouredPixels(CoastPart(opened)) > 0);

        // The count sees colours only where there are any: at 0 the coast is black.
        MoveSliderTo(form->TrackBarWaveHeight, 0);
        QCOMPARE(RampColouredPixels(CoastPart(ClientArea(*form))), 0);

        if (before == 0) {
            const QImage rendered = Rendered({}, form.get());
            QVERIFY(!rendered.isNull());
            QVERIFY(ChartPart(rendered) == ChartPart(opened));
            QVERIFY(ChartPart(Rendered({"--height", "0"}, form.get())) != ChartPart(opened));
        }
    }

    // A buoy record opened over the coast: the boxes and sliders show the swell of the record the
    // time row shows, in the exposure view and in the swell view, whatever way it comes from.
    void boxesShowTheRecordsSwell_data()
    {
        QTest::addColumn<int>("position"); // in time order; -1: as the record opens
        QTest::newRow("as the record opens, in the exposure view") << -1;
        QTest::newRow("the first record") << 0;
        QTest::newRow("a record from the east") << 2;
    }
    void boxesShowTheRecordsSwell()
    {
        QFETCH(int, position);
        auto form = OpenedOnCoast();
        QVERIFY(form);
        std::string error;
        QVERIFY2(
            form->Map->OpenClimate(TestClimate("historical-2015.txt"), DefaultExposureAbove, error),
            error.c_str());
        QVERIFY(form->Map->Time().Shown());
        if (position >= 0) {
            QVERIFY(form->Map->ShowRecordAt(std::size_t(position)));
            QVERIFY(!form->Map->ExposureShown());
        } else {
            QVERIFY(form->Map->ExposureShown());
        }
        const ClimateRecord &record = RecordAt(*form, std::size_t(std::max(position, 0)));
        QCOMPARE(form->Map->RecordShown(), std::optional<std::size_t>(std::max(position, 0)));
        QCOMPARE(SwellDirection, record.direction);
        QCOMPARE(SeaWaveHeight, record.height);
        QCOMPARE(QString::fromStdString(form->EditBoxSwellDirection->Text),
                 QString::fromStdString(FloatToStr(record.direction)));
        QCOMPARE(QString::fromStdString(form->EditBoxWaveHeight->Text),
                 QString::fromStdString(FloatToStr(record.height)));
        QCOMPARE(int(form->TrackBarWindDirection->Position), int(std::lround(record.direction)));
        QCOMPARE(int(form->TrackBarWaveHeight->Position), int(std::lround(record.height)));
    }

    // A table climate has no swell of its own: the boxes keep the sliders' swell, never empty.
    void boxesKeepTheSlidersSwellUnderATable()
    {
        auto form = OpenedOnCoast();
        QVERIFY(form);
        const int direction = form->TrackBarWindDirection->Position;
        std::string error;
        QVERIFY2(form->Map->OpenClimate(TestClimate("table.csv"), DefaultExposureAbove, error),
                 error.c_str());
        QVERIFY(form->Map->ExposureShown());
        QVERIFY(!form->Map->Time().Shown());
        QCOMPARE(QString::fromStdString(form->EditBoxSwellDirection->Text),
                 QString::number(direction));
        QCOMPARE(QString::fromStdString(form->EditBoxWaveHeight->Text),
                 QString::number(OpeningSeaHeight));
    }

    void centimetreText_data()
    {
        QTest::addColumn<double>("metres");
        QTest::addColumn<char>("separator");
        QTest::addColumn<QString>("text");
        QTest::newRow("rounded up") << 0.86685517009 << '.' << "0.87";
        QTest::newRow("whole") << 2.0 << '.' << "2.00";
        QTest::newRow("nothing") << 0.0 << '.' << "0.00";
        QTest::newRow("rounded down") << 12.3419 << '.' << "12.34";
        QTest::newRow("a comma") << 0.86685517009 << ',' << "0,87";
        QTest::newRow("whole, a comma") << 2.0 << ',' << "2,00";
    }
    void centimetreText()
    {
        QFETCH(double, metres);
        QFETCH(char, separator);
        QFETCH(QString, text);
        const SeparatorFor locale(separator);
        QCOMPARE(QString::fromStdString(CentimetreText(metres)), text);
    }

    // The largest shore height of a coast file to the centimetre in the locale's way; the
    // built-in coast's as it always was.
    void largestShoreHeightToTheCentimetre_data()
    {
        QTest::addColumn<char>("separator");
        QTest::newRow("point") << '.';
        QTest::newRow("comma") << ',';
    }
    void largestShoreHeightToTheCentimetre()
    {
        QFETCH(char, separator);
        const SeparatorFor locale(separator);
        {
            auto builtIn = BuildWindow();
            QVERIFY(ShowWindow(*builtIn));
            MoveSliderTo(builtIn->TrackBarWaveHeight, 7);
            QCOMPARE(QString::fromStdString(builtIn->EditBoxMaxAmp->Text),
                     QString::fromStdString(FloatToStr(MaxShoreHeight)));
        }
        auto form = OpenedOnCoast();
        QVERIFY(form);
        MoveSliderTo(form->TrackBarWaveHeight, 3);
        const QString shown = QString::fromStdString(form->EditBoxMaxAmp->Text);
        QVERIFY(MaxShoreHeight > 0);
        QCOMPARE(shown, QString::fromStdString(CentimetreText(MaxShoreHeight)));
        const QRegularExpression twoDecimals(QString("^[0-9]+\\%1[0-9]{2}$").arg(separator));
        QVERIFY2(twoDecimals.match(shown).hasMatch(), qPrintable(shown));
    }

    // render keeps the size asked for with every kind of climate, a buoy record's time row too.
    void renderKeepsItsSize_data()
    {
        QTest::addColumn<QString>("climate"); // empty: none
        QTest::addColumn<QString>("size");
        for (const char *size : {"843x614", "845x570"}) {
            QTest::addRow("no climate, %s", size) << QString() << QString(size);
            QTest::addRow("table, %s", size) << QString("table.csv") << QString(size);
            QTest::addRow("buoy record, %s", size)
                << QString("historical-2015.txt") << QString(size);
        }
    }
    void renderKeepsItsSize()
    {
        QFETCH(QString, climate);
        QFETCH(QString, size);
        QStringList arguments{"--size", size};
        if (!climate.isEmpty())
            arguments << "--climate" << Utf8(TestClimate(qPrintable(climate)));
        const QImage rendered = Rendered(arguments);
        QVERIFY(!rendered.isNull());
        QCOMPARE(QString("%1x%2").arg(rendered.width()).arg(rendered.height()), size);
    }

    // With a buoy record open every control lies inside the window at its opening size, with
    // room for a further row, the time row under the rest of the column.
    void everyControlInsideTheOpeningSize()
    {
        auto form = OpenedOnCoast();
        QVERIFY(form);
        std::string error;
        QVERIFY(form->Map->OpenClimate(TestClimate("historical-2015.txt"), DefaultExposureAbove,
                                       error));
        // The layout's own bottom edge: the built-in coast's controls end there, and so fit any
        // window frame the layout was drawn for.
        int layoutBottom = 0;
        for (const ControlDescription &control : Form1Layout.Controls)
            layoutBottom = std::max(layoutBottom, control.Top + control.Height);
        const TimeControls &time = form->Map->Time();
        int columnBottom = 0;
        for (const TControl *control : {static_cast<const TControl *>(form->EditBoxMaxAmp),
                                        static_cast<const TControl *>(form->EditBoxWaveHeight),
                                        static_cast<const TControl *>(form->TrackBarWaveHeight)})
            columnBottom = std::max(columnBottom, control->Top + control->Height);
        int bottom = 0;
        for (const TControl *control : {static_cast<const TControl *>(time.TrackBarTime),
                                        static_cast<const TControl *>(time.ButtonPlay),
                                        static_cast<const TControl *>(time.LabelTime)}) {
            QVERIFY(control->Visible);
            QVERIFY(control->Top >= columnBottom);
            bottom = std::max(bottom, control->Top + control->Height);
        }
        QVERIFY2(bottom + time.TrackBarTime->Height <= layoutBottom,
                 qPrintable(QString("time row ends at %1").arg(bottom)));
    }

    // The window's shortcuts act with the keyboard focus where the window starts it, in an edit
    // box, without a click on the chart first.
    void shortcutsWithoutAClick()
    {
        auto form = OpenedOnCoast();
        QVERIFY(form);
        std::string error;
        QVERIFY(form->Map->OpenClimate(TestClimate("table.csv"), DefaultExposureAbove, error));
        QVERIFY(form->Map->ExposureShown());
        QWidget *focused = QApplication::focusWidget();
        QVERIFY(focused);
        QVERIFY(focused == form->EditBoxMaxAmp->Widget() ||
                focused == form->EditBoxWaveHeight->Widget());
        QTest::keyClick(focused, Qt::Key_E, Qt::ControlModifier);
        QVERIFY(!form->Map->ExposureShown());
        QTest::keyClick(focused, Qt::Key_E, Qt::ControlModifier);
        QVERIFY(form->Map->ExposureShown());
    }
};

QTEST_MAIN(WindowControlsTest)
#include "WindowControlsTest.moc"
