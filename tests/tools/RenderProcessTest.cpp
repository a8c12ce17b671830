// swellchart-cli render through the real executable, with no display: the picture it writes is
// read back and its pixels checked where the window's chart and controls put them.
#include "CliProcess.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>

namespace {

CliRun RunRender(const QStringList &arguments, const QString &folder,
                 const QList<QPair<QString, QString>> &extraEnvironment = {})
{
    return RunCli(QStringList{"render"} + arguments, folder, extraEnvironment);
}

// The window's client area at 96 pixels per inch offscreen, where no frame is drawn: the
// window's outer size of 845 x 639 all goes to the client.
const QSize ClientSize(845, 639);

const QColor Navy(0, 0, 128);
const QColor White(255, 255, 255);
const QColor Fuchsia(255, 0, 255);
const QColor Black(0, 0, 0);
const QColor Blue(0, 0, 255);
const QColor Yellow(255, 255, 0);

// Where the chart draws what, in client pixels.
const QPoint Hub(90, 260);
const QPoint HeadTipAt270(140, 260); // 50 pixels east of the hub
const QPoint TailTipAt270(40, 259);  // 50 pixels west, a row up after truncation
// The middles of segments' water's edge, the chart's 20 pixels down included.
const QPoint MiddleOfSegment2(97, 57);    // (92, 56) to (103, 58)
const QPoint MiddleOfSegment19(282, 461); // (281, 446) to (283, 476)
// The middle of the yellow beach line of segment 4, which only the coastline plot draws.
const QPoint BeachLineOfSegment4(153, 115);
// Open navy between the chart and the controls.
const QPoint OpenWater(360, 450);

// The colour at a window pixel of a picture drawn at scale, read from the top-left device pixel
// that covers it.
QColor At(const QImage &picture, QPoint windowPixel, int scale)
{
    return picture.pixelColor(windowPixel * scale);
}

QImage RenderedPicture(const QStringList &arguments, QTemporaryDir &folder)
{
    const CliRun run = RunRender(arguments + QStringList{"--output", "window.png"}, folder.path());
    if (run.status != 0 || !run.err.isEmpty() || !run.out.isEmpty()) {
        qWarning("render %s: status %d, stderr: %s", qPrintable(arguments.join(' ')), run.status,
                 run.err.constData());
        return {};
    }
    return QImage(folder.filePath(QStringLiteral("window.png")), "PNG");
}

} // namespace

class RenderProcessTest : public QObject
{
    Q_OBJECT

  private slots:
    void pictureHasTheClientAreasSize_data();
    void pictureHasTheClientAreasSize();
    void chartAt270Height30_data();
    void chartAt270Height30();
    void beachLineOnlyWithPlot();
    void offscreenEvenWithADisplaySet();
    void olderPictureReplacedWhole();
    void unwritablePathsLeaveNoFile_data();
    void unwritablePathsLeaveNoFile();
};

void RenderProcessTest::pictureHasTheClientAreasSize_data()
{
    QTest::addColumn<QString>("scale");
    QTest::addColumn<int>("factor");
    QTest::newRow("scale 1") << "1" << 1;
    QTest::newRow("scale 2") << "2" << 2;
}

void RenderProcessTest::pictureHasTheClientAreasSize()
{
    QFETCH(QString, scale);
    QFETCH(int, factor);

    QTemporaryDir folder;
    const QImage picture = RenderedPicture({"--scale", scale}, folder);
    QVERIFY(!picture.isNull());
    QCOMPARE(picture.size(), ClientSize * factor);
    QCOMPARE(FolderContents(folder.path()), QStringList{"window.png"});
    // The whole chart (x 60 to 295, y 20 to 595) and every control (the picture reaches x 817,
    // the shore maximum's edit box y 597) lie inside it.
    QVERIFY(ClientSize.width() >= 817 && ClientSize.height() >= 597);
    QCOMPARE(At(picture, OpenWater, factor), Navy);
    QCOMPARE(At(picture, {ClientSize.width() - 1, ClientSize.height() - 1}, factor), Navy);
}

void RenderProcessTest::chartAt270Height30_data()
{
    QTest::addColumn<int>("scale");
    QTest::newRow("scale 1") << 1;
    QTest::newRow("scale 2") << 2;
}

void RenderProcessTest::chartAt270Height30()
{
    QFETCH(int, scale);

    QTemporaryDir folder;
    const QImage picture = RenderedPicture(
        {"--direction", "270", "--height", "30", "--scale", QString::number(scale)}, folder);
    QVERIFY(!picture.isNull());
    QCOMPARE(At(picture, OpenWater, scale), Navy);
    QCOMPARE(At(picture, Hub, scale), White);
    QCOMPARE(At(picture, HeadTipAt270, scale), Fuchsia);
    QCOMPARE(At(picture, TailTipAt270, scale), Black);
    // Segment 19 faces within about 21 degrees of west: the largest height, white. Segment 2
    // faces about 190 degrees and gets a little of the swell: the ramp's blue.
    QCOMPARE(At(picture, MiddleOfSegment19, scale), White);
    QCOMPARE(At(picture, MiddleOfSegment2, scale), Blue);
    QCOMPARE(At(picture, BeachLineOfSegment4, scale), Navy);
}

void RenderProcessTest::beachLineOnlyWithPlot()
{
    QTemporaryDir plainFolder, plottedFolder;
    const QImage plain = RenderedPicture({"--direction", "270", "--height", "30"}, plainFolder);
    const QImage plotted =
        RenderedPicture({"--direction", "270", "--height", "30", "--plot"}, plottedFolder);
    QVERIFY(!plain.isNull() && !plotted.isNull());

    QCOMPARE(plotted.pixelColor(BeachLineOfSegment4), Yellow);
    QCOMPARE(plain.pixelColor(BeachLineOfSegment4), Navy);
    int yellowPlain = 0, yellowPlotted = 0;
    for (int y = 0; y < plain.height(); ++y)
        for (int x = 0; x < plain.width(); ++x) {
            yellowPlain += plain.pixelColor(x, y) == Yellow;
            yellowPlotted += plotted.pixelColor(x, y) == Yellow;
        }
    QCOMPARE(yellowPlain, 0);
    QVERIFY2(yellowPlotted > 400, qPrintable(QString::number(yellowPlotted)));
    // The sliders are moved after the plot, so the coloured water's edge lies over it.
    QCOMPARE(plotted.pixelColor(MiddleOfSegment19), White);
    QCOMPARE(plotted.pixelColor(HeadTipAt270), Fuchsia);
}

void RenderProcessTest::offscreenEvenWithADisplaySet()
{
    QTemporaryDir quiet, withDisplay;
    const QImage reference = RenderedPicture({"--direction", "200", "--height", "10"}, quiet);
    const CliRun run = RunRender({"--direction", "200", "--height", "10", "--output", "window.png"},
                                 withDisplay.path(),
                                 {{"DISPLAY", ":97"},
                                  {"WAYLAND_DISPLAY", "no-such-wayland"},
                                  {"QT_QPA_PLATFORM", "xcb"},
                                  {"QT_SCALE_FACTOR", "3"}});
    QCOMPARE(run.status, 0);
    QVERIFY2(run.err.isEmpty(), run.err.constData());
    QVERIFY(run.out.isEmpty());
    const QImage picture(withDisplay.filePath(QStringLiteral("window.png")), "PNG");
    QCOMPARE(picture.size(), ClientSize);
    QCOMPARE(picture.convertToFormat(QImage::Format_RGB32),
             reference.convertToFormat(QImage::Format_RGB32));
}

void RenderProcessTest::olderPictureReplacedWhole()
{
    QTemporaryDir folder;
    QFile old(folder.filePath(QStringLiteral("window.png")));
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write("not a picture");
    old.close();

    const QImage picture = RenderedPicture({}, folder);
    QCOMPARE(picture.size(), ClientSize);
    QCOMPARE(FolderContents(folder.path()), QStringList{"window.png"});
}

void RenderProcessTest::unwritablePathsLeaveNoFile_data()
{
    QTest::addColumn<QString>("output");
    QTest::newRow("folder that is a file") << "plain/out.png";
    QTest::newRow("missing folder") << "nowhere/out.png";
    QTest::newRow("name of a folder") << "taken";
    QTest::newRow("read-only folder") << "locked/out.png";
}

void RenderProcessTest::unwritablePathsLeaveNoFile()
{
    QFETCH(QString, output);

    QTemporaryDir folder;
    QFile plain(folder.filePath(QStringLiteral("plain")));
    QVERIFY(plain.open(QIODevice::WriteOnly));
    plain.close();
    QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("taken")));
    QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("locked")));
    QVERIFY(QFile::setPermissions(folder.filePath(QStringLiteral("locked")),
                                  QFile::ReadOwner | QFile::ExeOwner));
    if (output.startsWith("locked") && QFileInfo(folder.filePath("locked")).isWritable())
        QSKIP("running as a user who can write into a read-only folder");
    const QStringList before = FolderContents(folder.path());

    const CliRun run =
        RunRender({"--direction", "270", "--height", "30", "--output", output}, folder.path());
    QCOMPARE(run.status, 2);
    QVERIFY(run.out.isEmpty());
    QVERIFY2(run.err.count('\n') == 1 && run.err.endsWith('\n'), run.err.constData());
    QVERIFY2(run.err.contains(output.toUtf8()), run.err.constData());
    QCOMPARE(FolderContents(folder.path()), before);
    QVERIFY(FolderContents(folder.filePath(QStringLiteral("taken"))).isEmpty());
    QVERIFY(FolderContents(folder.filePath(QStringLiteral("locked"))).isEmpty());
    QFile::setPermissions(folder.filePath(QStringLiteral("locked")),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

QTEST_GUILESS_MAIN(RenderProcessTest)
#include "RenderProcessTest.moc"
