// The pictures the README shows are the program's own: made again by the real swellchart-cli in
// the environment scripts/make-readme-pictures gives it, each is the committed one pixel for pixel
// where no text is drawn, and the same size. Text comes from the machine's fonts, FreeType and Qt
// style, which may differ from the ones the pictures were made with though nothing is wrong; the
// chart on the window's own surface and the heat map's cells and legend bar are drawn by our code
// alone. When one differs on purpose, run scripts/make-readme-pictures and commit the result.
#include "ChartLayout.h"
#include "CoastSweepPicture.h"
#include "PictureEnvironment.h"
#include "SweepPicture.h"
#include "TextFreeRegions.h"

#include <QDir>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <iterator>

namespace {

// The heat map's cells and its legend's colour bar.
QRegion SweepCellsAndLegendBar(QSize)
{
    const QRect cells =
        SweepCellRect(0, 0).united(SweepCellRect(SweepDirectionCount - 1, SegmentCount - 1));
    return QRegion(cells) + QRegion(SweepLegendRect());
}

// The same for the heat map of the Monterey Bay test coast and its 318 segments.
QRegion MontereySweepCellsAndLegendBar(QSize)
{
    const CoastSweepPicture picture(318);
    return QRegion(picture.GridRect()) + QRegion(picture.LegendRect());
}

struct ReadmePicture
{
    const char *file;             // in docs/
    QStringList arguments;        // to swellchart-cli, before --output
    QRegion (*exact)(QSize size); // where no text is drawn: compared pixel for pixel
};

// The same command lines as scripts/make-readme-pictures.
const ReadmePicture Pictures[] = {
    {"window.png",
     {"render", "--direction", "270", "--height", "30", "--plot"},
     WindowSurfaceWithoutText},
    {"sweep.png", {"sweep", "--height", "30"}, SweepCellsAndLegendBar},
    {"coast-sweep.png",
     {"sweep", "--coast", SWELLCHART_DOCS "/../tests/data/coasts/monterey-bay.geojson", "--height",
      "10"},
     MontereySweepCellsAndLegendBar},
    {"coast-window.png",
     {"render", "--coast", SWELLCHART_DOCS "/../tests/data/coasts/monterey-bay.geojson",
      "--direction", "300", "--height", "30", "--plot"},
     CoastWindowSurfaceWithoutText},
    {"coast-large-window.png",
     {"render", "--coast", SWELLCHART_DOCS "/../tests/data/coasts/monterey-bay.geojson", "--size",
      "1280x800", "--direction", "300", "--height", "30", "--plot"},
     CoastWindowSurfaceWithoutText},
    {"coast-zoomed.png",
     {"render", "--coast", SWELLCHART_DOCS "/../tests/data/coasts/monterey-bay.geojson", "--size",
      "1280x800", "--view", "-121.99,36.57,-121.90,36.64", "--direction", "300", "--height", "30",
      "--plot"},
     CoastWindowSurfaceWithoutText},
    {"coast-pinned-beach.png",
     {"render", "--coast", SWELLCHART_DOCS "/../tests/data/coasts/monterey-bay.geojson", "--size",
      "1280x800", "--direction", "300", "--height", "30", "--plot", "--pin", "186"},
     CoastPinnedWindowSurfaceWithoutText},
    {"coast-exposure-view.png",
     {"render", "--coast", SWELLCHART_DOCS "/../tests/data/coasts/monterey-bay.geojson", "--size",
      "1280x800", "--direction", "300", "--height", "30", "--plot", "--climate",
      SWELLCHART_DOCS "/../tests/data/climate/table.csv", "--above", "0.3", "--exposure", "--pin",
      "186"},
     CoastPinnedWindowSurfaceWithoutText},
    {"coast-time-slider.png",
     {"render", "--coast", SWELLCHART_DOCS "/../tests/data/coasts/monterey-bay.geojson", "--size",
      "1280x800", "--plot", "--climate",
      SWELLCHART_DOCS "/../tests/data/climate/historical-2015.txt", "--at", "2015-12-31 21:50"},
     CoastTimeWindowSurfaceWithoutText},
    {"coast-exposure.png",
     {"exposure", "--coast", SWELLCHART_DOCS "/../tests/data/coasts/monterey-bay.geojson",
      "--climate", SWELLCHART_DOCS "/../tests/data/climate/table.csv", "--above", "0.3", "--size",
      "640x480"},
     MapWithoutScaleBarLabel},
    {"coast-fetch-rays.png",
     {"fetch", "--coast", SWELLCHART_DOCS "/../tests/data/coasts/monterey-bay.geojson", "--bbox",
      "-122,36.55,-121.88,36.65", "--max-fetch", "15", "--step", "10", "--size", "640x480"},
     MapWithoutScaleBarLabel},
};

// Empty when the pictures are the same size and the same in the region; else what differs.
QString FirstDifference(const QImage &made, const QImage &committed, const QRegion &region)
{
    if (made.size() != committed.size())
        return QStringLiteral("made %1 x %2, committed %3 x %4")
            .arg(made.width())
            .arg(made.height())
            .arg(committed.width())
            .arg(committed.height());
    int differing = 0;
    QString first;
    for (const QRect &rect : region)
        for (int y = rect.top(); y <= rect.bottom(); ++y)
            for (int x = rect.left(); x <= rect.right(); ++x)
                if (made.pixel(x, y) != committed.pixel(x, y) && differing++ == 0)
                    first =
                        QStringLiteral("first at (%1, %2): made %3, committed %4")
                            .arg(x)
                            .arg(y)
                            .arg(made.pixelColor(x, y).name(), committed.pixelColor(x, y).name());
    if (differing == 0)
        return {};
    return QStringLiteral("%1 pixels differ where no text is drawn, %2").arg(differing).arg(first);
}

} // namespace

class ReadmePicturesTest : public QObject
{
    Q_OBJECT

  private slots:
    void madeAgainTheSame_data();
    void madeAgainTheSame();
};

void ReadmePicturesTest::madeAgainTheSame_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("picture"); // its place in Pictures
    for (int i = 0; i < int(std::size(Pictures)); ++i)
        QTest::newRow(Pictures[i].file)
            << QString::fromLatin1(Pictures[i].file) << Pictures[i].arguments << i;
}

void ReadmePicturesTest::madeAgainTheSame()
{
    QFETCH(QString, file);
    QFETCH(QStringList, arguments);
    QFETCH(int, picture);

    const QImage committed = QImage(QDir(QStringLiteral(SWELLCHART_DOCS)).filePath(file), "PNG")
                                 .convertToFormat(QImage::Format_RGB32);
    QVERIFY2(!committed.isNull(), qPrintable("docs/" + file + " is missing or not a PNG"));

    QTemporaryDir folder;
    QProcess process;
    process.setProcessEnvironment(PictureEnvironment());
    process.setWorkingDirectory(folder.path());
    process.start(QStringLiteral(SWELLCHART_CLI), arguments + QStringList{"--output", file});
    QVERIFY(process.waitForFinished(60000));
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    QVERIFY2(process.exitCode() == 0, process.readAllStandardError().constData());

    const QImage made = QImage(folder.filePath(file), "PNG").convertToFormat(QImage::Format_RGB32);
    QVERIFY(!made.isNull());
    const QRegion exact = Pictures[picture].exact(committed.size());
    // Most of the picture, and parts of everything drawn on it.
    QVERIFY2(exact.boundingRect().width() * 2 > committed.width() &&
                 exact.boundingRect().height() * 2 > committed.height(),
             "the region compared pixel for pixel is not most of the picture");
    const QString difference = FirstDifference(made, committed, exact);
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
}

QTEST_GUILESS_MAIN(ReadmePicturesTest)
#include "ReadmePicturesTest.moc"
