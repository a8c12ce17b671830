#include "../support/PointToLine.h"
#include "ChartLayout.h"
#include "CoastChart.h"
#include "CoastWindowFixture.h"
#include "DirectionRange.h"
#include "FormSurface.h"
#include "MapSide.h"
#include "NumberText.h"
#include "TApplication.h"
#include "WindowArguments.h"

#include <QAccessible>
#include <QHelpEvent>
#include <QProcess>
#include <QTemporaryDir>
#include <QToolTip>
#include <QtTest>

#include <cmath>
#include <numbers>
#include <sstream>

namespace {

// The way the coast faces on the whole: the mean of its beach bearings weighted by the segments'
// lengths, taken round the circle, to the nearest whole degree in 0 to 359.
int FacingDegrees(const LoadedCoast &coast)
{
    long double east = 0, north = 0;
    for (std::size_t i = 0; i < coast.size(); ++i) {
        const long double radians = coast.beachBearings[i] * std::numbers::pi_v<long double> / 180;
        east += coast.segments[i].length * std::sin(radians);
        north += coast.segments[i].length * std::cos(radians);
    }
    const long double degrees = std::atan2(east, north) * 180 / std::numbers::pi_v<long double>;
    return (int(std::lround(degrees)) + 360) % 360;
}

// Whether the segment's drawn point lies where no other segment's coloured stroke (5 pixels
// wide) comes near: the hint there can only be this segment's.
bool PointStandsAlone(const ChartLayout &chart, std::size_t segment)
{
    const CoastPoint point = chart.points[segment];
    for (std::size_t i = 0; i < chart.from.size(); ++i)
        if (i != segment && SquaredDistance(point.x, point.y, chart.from[i], chart.to[i]) <= 5 * 5)
            return false;
    return SquaredDistance(point.x, point.y, chart.from[segment], chart.to[segment]) <= 1.5 * 1.5;
}

// One line of the hint: a position as "12.34567° N".
double ReadDegrees(const QString &text, char positive, char negative)
{
    const QStringList parts = text.trimmed().split(' ');
    if (parts.size() != 2 || !parts[0].endsWith(Utf8("\u00B0")))
        return std::nan("");
    const double value = parts[0].chopped(1).toDouble();
    if (parts[1] == QChar(positive))
        return value;
    if (parts[1] == QChar(negative))
        return -value;
    return std::nan("");
}

// The words swellchart-cli gives when it cannot read the coast file.
QString CliWords(const std::string &path)
{
    QProcess cli;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove("DISPLAY");
    environment.remove("WAYLAND_DISPLAY");
    cli.setProcessEnvironment(environment);
    cli.start(SWELLCHART_CLI, {"table", "--coast", QString::fromStdString(path)});
    if (!cli.waitForFinished(60000) || cli.exitCode() != 2)
        return {};
    const QString said = QString::fromUtf8(cli.readAllStandardError());
    const QString prefix = "swellchart-cli table: ";
    if (!said.startsWith(prefix) || !said.endsWith('\n') || said.count('\n') != 1)
        return {};
    return said.mid(prefix.size()).chopped(1);
}

} // namespace

// A coast read from a file in the window: the caption, the direction slider turned the way the
// coast faces, the hint and description of the chart, a file that cannot be read, and a coast
// asked for on the command line.
class CoastWindowTest : public QObject
{
    Q_OBJECT

    QTemporaryDir folder;
    std::vector<QString> boxes;

    std::string WriteFile(const char *name, const QByteArray &bytes)
    {
        QFile file(folder.filePath(name));
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            return {};
        return folder.filePath(name).toStdString();
    }

  private slots:
    void init()
    {
        boxes.clear();
        Application->SetExceptionPresenter(
            [this](const std::string &, const std::string &text) { boxes.push_back(Utf8(text)); });
    }
    void cleanup()
    {
        Application->SetExceptionPresenter(nullptr);
        QToolTip::hideText();
    }

    // The slider runs round the whole compass, 0 to 359, its thumb at the way the coast faces,
    // near north too.
    void directionSliderTurnsToTheCoast_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("facesFrom"); // the way it faces lies in [from, to)
        QTest::addColumn<int>("facesTo");
        QTest::newRow("facing east") << "lennox-head.geojson" << 45 << 135;
        QTest::newRow("facing north") << "cromer.geojson" << 0 << 45;
        QTest::newRow("facing south-west") << "half-moon-bay.geojson" << 200 << 270;
        QTest::newRow("facing south-east") << "jeffreys-bay.kml" << 90 << 180;
    }
    void directionSliderTurnsToTheCoast()
    {
        QFETCH(QString, file);
        QFETCH(int, facesFrom);
        QFETCH(int, facesTo);
        auto form = BuildWindow();
        QVERIFY(ShowWindow(*form));
        std::string error;
        QVERIFY2(form->Map->OpenCoast(ReadWhole(TestCoast(file)), error), error.c_str());
        QCOMPARE(Utf8(form->Caption), Utf8("TORVALE \u2014 ") + file);

        CoastRun apart;
        QVERIFY(ReadApart(ReadWhole(TestCoast(file)), apart));
        const int faces = FacingDegrees(apart.coast);
        QVERIFY2(faces >= facesFrom && faces < facesTo, qPrintable(QString::number(faces)));
        const TTrackBar &slider = *form->TrackBarWindDirection;
        QCOMPARE(slider.Min, 0);
        QCOMPARE(slider.Max, 359);
        QVERIFY(slider.Wraps);
        QCOMPARE(slider.Position, faces);
        QCOMPARE(std::string(form->EditBoxSwellDirection->Text), FloatToStr(faces));
        QCOMPARE(SwellDirection, double(faces));
    }

    // The hub's clearance holds the whole arrow, its rub-out drawn with the widest pen the
    // colouring leaves, at every direction, and half the coast's 5-pixel stroke beside it: where
    // no coast lies within the clearance, the arrow and its rub-out never touch the coast.
    void arrowStaysInsideTheHubClearance()
    {
        auto form = BuildWindow();
        QVERIFY(ShowWindow(*form));
        QVERIFY(ChartIsEmpty(*form));
        const ChartedCoast none;
        ChartLayout chart;
        chart.coast = &none;
        chart.hub = {140, 264};
        const ChartLayout *shown = ShownChart;
        ShownChart = &chart;
        for (int degrees = 0; degrees < 360; ++degrees) {
            form->Canvas->Pen.Width = 5;
            SwellAngle = SwellArrowAngle(degrees);
            DrawSwellArrow();
        }
        ShownChart = shown;

        const QImage &drawing = form->Surface()->Drawing();
        QCOMPARE(drawing.devicePixelRatio(), 1.0);
        double farthest = 0;
        for (int y = 0; y < drawing.height(); ++y)
            for (int x = 0; x < drawing.width(); ++x)
                if (qAlpha(drawing.pixel(x, y)) != 0)
                    farthest = std::max(farthest, std::hypot(x - chart.hub.x, y - chart.hub.y));
        QVERIFY2(farthest >= 50, qPrintable(QString::number(farthest))); // the long strokes
        QVERIFY2(farthest <= HubClearance - 3, qPrintable(QString::number(farthest)));
    }

    // Keys on the slider of a coast facing north: down through 0 to 359 and on round, and its
    // ends, each shown in the edit box as a compass direction, the model's swell with it.
    void directionAcrossNorthByKeys()
    {
        auto form = BuildWindow();
        QVERIFY(ShowWindow(*form));
        std::string error;
        QVERIFY2(form->Map->OpenCoast(ReadWhole(TestCoast("cromer.geojson")), error),
                 error.c_str());
        TTrackBar &slider = *form->TrackBarWindDirection;
        QVERIFY(slider.Position > 0 && slider.Position < 45);

        QStringList shown;
        const int start = slider.Position;
        for (int step = 0; step < start + 3; ++step) {
            QTest::keyClick(slider.Widget(), Qt::Key_Left);
            QVERIFY(slider.Position >= 0 && slider.Position <= 359);
            QCOMPARE(Utf8(form->EditBoxSwellDirection->Text), QString::number(slider.Position));
            QCOMPARE(SwellDirection, double(slider.Position));
            shown << Utf8(form->EditBoxSwellDirection->Text);
        }
        const int across = shown.indexOf("0");
        QVERIFY2(across > 0 && across + 2 < shown.size(), qPrintable(shown.join(' ')));
        QCOMPARE(shown.mid(across - 1, 4), (QStringList{"1", "0", "359", "358"}));

        QTest::keyClick(slider.Widget(), Qt::Key_End);
        QCOMPARE(slider.Position, 359);
        QCOMPARE(Utf8(form->EditBoxSwellDirection->Text), QString("359"));
        QTest::keyClick(slider.Widget(), Qt::Key_Home);
        QCOMPARE(slider.Position, 0);
        QCOMPARE(Utf8(form->EditBoxSwellDirection->Text), QString("0"));
        // Back up through north: 359 then 0.
        QTest::keyClick(slider.Widget(), Qt::Key_Left);
        QCOMPARE(Utf8(form->EditBoxSwellDirection->Text), QString("359"));
        QTest::keyClick(slider.Widget(), Qt::Key_Right);
        QCOMPARE(Utf8(form->EditBoxSwellDirection->Text), QString("0"));
    }

    // Without a coast file the slider keeps the built-in coast's 180 to 300, also in a window
    // built after one that showed a coast from a file.
    void builtInCoastKeepsItsRange()
    {
        {
            auto form = BuildWindow();
            QVERIFY(ShowWindow(*form));
            std::string error;
            QVERIFY2(form->Map->OpenCoast(ReadWhole(TestCoast("cromer.geojson")), error),
                     error.c_str());
        }
        // The closed window's coast and chart go with it.
        QVERIFY(Form1 == nullptr);
        QVERIFY(ShownChart == nullptr);
        auto form = BuildWindow();
        QVERIFY(ShowWindow(*form));
        QCOMPARE(form->TrackBarWindDirection->Min, 180);
        QCOMPARE(form->TrackBarWindDirection->Max, 300);
        QCOMPARE(Utf8(form->Caption), QString("TORVALE"));
        MoveSliderTo(form->TrackBarWaveHeight, 30);
        MoveSliderTo(form->TrackBarWindDirection, 270);
        QVERIFY2(Utf8(form->EditBoxMaxAmp->Text).startsWith("14.966"),
                 std::string(form->EditBoxMaxAmp->Text).c_str());
    }

    // The hint at a segment's drawn point tells that segment: its point's latitude and
    // longitude, the way its beach faces, its shore height as the edit boxes write it, and
    // "Sheltered" where land keeps the swell off it. Half Moon Bay in a west-north-west swell:
    // Pillar Point shelters the inner bay, the beaches south of it are open.
    void hintOverSegmentsOfALoadedCoast_data()
    {
        QTest::addColumn<bool>("sheltered");
        QTest::newRow("sheltered") << true;
        QTest::newRow("open") << false;
    }
    void hintOverSegmentsOfALoadedCoast()
    {
        QFETCH(bool, sheltered);
        auto form = BuildWindow();
        QVERIFY(ShowWindow(*form));
        const CoastOptions options = ReadWhole(TestCoast("half-moon-bay.geojson"));
        std::string error;
        QVERIFY2(form->Map->OpenCoast(options, error), error.c_str());
        MoveSliderTo(form->TrackBarWaveHeight, 30);
        QTest::keyClick(form->TrackBarWindDirection->Widget(), Qt::Key_End);

        CoastRun apart;
        QVERIFY(ReadApart(options, apart));
        apart.Evaluate(SwellDirection, 30);
        const LoadedCoast &coast = apart.coast;
        QVERIFY(ShownChart != nullptr);
        QCOMPARE(ShownChart->points.size(), coast.size());

        // The longest segment of the kind asked for whose point no other segment's stroke covers.
        int segment = -1;
        for (std::size_t i = 0; i < coast.size(); ++i) {
            const bool kind = sheltered ? coast.sheltered[i] >= 1
                                        : coast.sheltered[i] == 0 && coast.shoreHeights[i] > 0;
            if (kind && PointStandsAlone(*ShownChart, i) &&
                (segment < 0 || coast.segments[i].length > coast.segments[segment].length))
                segment = int(i);
        }
        QVERIFY2(segment >= 0, "no such segment stands alone on the chart");
        const CoastPoint at = ShownChart->points[segment];

        const QString hint = Utf8(form->HintAt(at.x, at.y));
        const QStringList lines = hint.split('\n');
        QVERIFY2(lines.size() == (sheltered ? 5 : 4), qPrintable(hint));
        QCOMPARE(lines[0], QString("Segment %1").arg(segment));
        QVERIFY2(lines[1].startsWith("At "), qPrintable(hint));
        const QStringList position = lines[1].mid(3).split(", ");
        QCOMPARE(position.size(), 2);
        const LonLat &point = coast.segments[segment].point;
        QVERIFY2(std::fabs(ReadDegrees(position[0], 'N', 'S') - point.lat) <= 0.5e-5,
                 qPrintable(hint));
        QVERIFY2(std::fabs(ReadDegrees(position[1], 'E', 'W') - point.lon) <= 0.5e-5,
                 qPrintable(hint));
        QVERIFY2(lines[2].startsWith("Beach faces ") && lines[2].endsWith(Utf8("\u00B0")),
                 qPrintable(hint));
        QVERIFY2(std::fabs(lines[2].mid(12).chopped(1).toDouble() - coast.beachBearings[segment]) <=
                     0.05,
                 qPrintable(hint));
        QCOMPARE(lines[3], "Shore height " + Utf8(FloatToStr(coast.shoreHeights[segment])));
        if (sheltered)
            QCOMPARE(lines[4], QString("Sheltered"));

        // The same text in the tooltip where the pointer rests.
        FormSurface *surface = form->Surface();
        QHelpEvent event(QEvent::ToolTip, QPoint(at.x, at.y),
                         surface->mapToGlobal(QPoint(at.x, at.y)));
        QApplication::sendEvent(surface, &event);
        QTRY_VERIFY(QToolTip::isVisible());
        QCOMPARE(QToolTip::text(), hint);
    }

    // A screen reader hears which coast the chart shows, how many segments, and its largest
    // shore height as the edit box shows it.
    void accessibleDescriptionNamesTheCoast()
    {
        auto form = BuildWindow();
        QVERIFY(ShowWindow(*form));
        const CoastOptions options = ReadWhole(TestCoast("jeffreys-bay.kml"));
        std::string error;
        QVERIFY2(form->Map->OpenCoast(options, error), error.c_str());
        MoveSliderTo(form->TrackBarWaveHeight, 30);
        CoastRun apart;
        QVERIFY(ReadApart(options, apart));

        QAccessibleInterface *chart = QAccessible::queryAccessibleInterface(form->Surface());
        QVERIFY(chart);
        const QString described = chart->text(QAccessible::Description);
        QCOMPARE(described, QString("Chart of jeffreys-bay.kml, %1 beach segments; largest "
                                    "shore height %2")
                                .arg(apart.coast.size())
                                .arg(Utf8(form->EditBoxMaxAmp->Text)));
        QVERIFY(std::string(form->EditBoxMaxAmp->Text) != "0");
    }

    // A file that cannot be read, opened over a coast on screen: one box with the words the
    // command line gives for it, and the coast, its caption, slider and chart as they were.
    void badFileLeavesTheCoast_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("missing") << "missing";
        QTest::newRow("not GIS data") << "not GIS";
        QTest::newRow("no lines") << "no lines";
    }
    void badFileLeavesTheCoast()
    {
        QFETCH(QString, kind);
        std::string path;
        if (kind == "missing")
            path = folder.filePath("nowhere/coast.geojson").toStdString();
        else if (kind == "not GIS")
            path = WriteFile("notes.geojson", "Low tide at six, high at noon.\n");
        else
            path = WriteFile("buoys.geojson",
                             R"({"type": "FeatureCollection", "features": [{"type": "Feature",
                             "properties": {}, "geometry": {"type": "Point",
                             "coordinates": [153.6, -28.8]}}]})");
        QVERIFY(!path.empty());
        const QString words = CliWords(path);
        QVERIFY2(!words.isEmpty(), "swellchart-cli gave no one-line reason");

        auto form = BuildWindow();
        QVERIFY(ShowWindow(*form));
        std::string error;
        QVERIFY2(form->Map->OpenCoast(ReadWhole(TestCoast("lennox-head.geojson")), error),
                 error.c_str());
        MoveSliderTo(form->TrackBarWaveHeight, 30);
        QTest::keyClick(form->TrackBarWindDirection->Widget(), Qt::Key_Right);
        // A direction the shelter worked out ahead has not reached yet is finished off the
        // interface thread: the window is as it stays once that is done.
        QTRY_VERIFY(Form1->Map->Worked().EvaluatedWhole());
        QApplication::processEvents();
        const WindowLook before = WindowLook::Of(*form);
        QVERIFY(before.coast != nullptr);

        form->Map->OpenDroppedCoast(path);
        QTRY_COMPARE(boxes.size(), std::size_t(1));
        QVERIFY2(boxes[0] == words || boxes[0] == words + '.',
                 qPrintable(boxes[0] + " | " + words));
        const WindowLook after = WindowLook::Of(*form);
        CompareLooks(after, before);
        QVERIFY(!QTest::currentTestFailed());
    }

    // A coast named on the command line opens with the window, read as the options say: with
    // --fetch 0 no land shelters any of it.
    void coastFromTheCommandLine_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("shelter");
        const QString file = QString::fromStdString(TestCoast("half-moon-bay.geojson"));
        QTest::newRow("swellchart FILE") << QStringList{file} << true;
        QTest::newRow("--coast FILE --fetch 0")
            << QStringList{"--coast", file, "--fetch", "0"} << false;
    }
    void coastFromTheCommandLine()
    {
        QFETCH(QStringList, arguments);
        QFETCH(bool, shelter);
        std::vector<std::string> list;
        for (const QString &argument : arguments)
            list.push_back(argument.toStdString());
        const WindowArguments parsed = ParseWindowArguments(list);
        QCOMPARE(parsed.action, WindowArguments::Action::OpenWindow);
        CoastOptions options;
        std::string error;
        QVERIFY2(WindowCoastOptions(parsed, options, error), error.c_str());
        CoastToOpenAtStart = options;

        auto form = BuildWindow();
        QVERIFY(ShowWindow(*form));
        QVERIFY(!CoastToOpenAtStart);
        QTRY_COMPARE(Utf8(form->Caption), Utf8("TORVALE \u2014 half-moon-bay.geojson"));
        QVERIFY(boxes.empty());
        QVERIFY(Form1->Map->Coast() != nullptr);
        QTest::keyClick(form->TrackBarWindDirection->Widget(), Qt::Key_End);
        const std::vector<double> &sheltered = Form1->Map->Coast()->coast.sheltered;
        const auto covered = std::count_if(sheltered.begin(), sheltered.end(),
                                           [](double share) { return share > 0; });
        QVERIFY2((covered > 0) == shelter, qPrintable(QString::number(covered)));
    }
};

QTEST_MAIN(CoastWindowTest)
#include "CoastWindowTest.moc"
