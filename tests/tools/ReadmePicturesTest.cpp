// The pictures the README shows are the program's own: made again by the real swellchart-cli in
// the environment scripts/make-readme-pictures gives it, each is the committed one pixel for
// pixel. When one differs on purpose, run scripts/make-readme-pictures and commit the result.
#include <QDir>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

struct ReadmePicture
{
    const char *file;      // in docs/
    QStringList arguments; // to swellchart-cli, before --output
};

// The same command lines as scripts/make-readme-pictures.
const ReadmePicture Pictures[] = {
    {"window.png", {"render", "--direction", "270", "--height", "30", "--plot"}},
    {"sweep.png", {"sweep", "--height", "30"}},
    {"coast-sweep.png",
     {"sweep", "--coast", SWELLCHART_DOCS "/../tests/data/coasts/monterey-bay.geojson", "--height",
      "10"}},
};

// What scripts/make-readme-pictures runs the tool in: no display, no style or theme of the
// user's, and the C locale's decimal point in the edit boxes.
QProcessEnvironment PictureEnvironment()
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char *name :
         {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "QT_SCALE_FACTOR", "QT_STYLE_OVERRIDE",
          "QT_QPA_PLATFORMTHEME", "LANGUAGE", "LANG", "LC_NUMERIC"})
        environment.remove(QString::fromLatin1(name));
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    return environment;
}

QString FirstDifference(const QImage &made, const QImage &committed)
{
    if (made.size() != committed.size())
        return QStringLiteral("made %1 x %2, committed %3 x %4")
            .arg(made.width())
            .arg(made.height())
            .arg(committed.width())
            .arg(committed.height());
    int differing = 0;
    QString first;
    for (int y = 0; y < made.height(); ++y)
        for (int x = 0; x < made.width(); ++x)
            if (made.pixel(x, y) != committed.pixel(x, y) && differing++ == 0)
                first = QStringLiteral("first at (%1, %2): made %3, committed %4")
                            .arg(x)
                            .arg(y)
                            .arg(made.pixelColor(x, y).name(), committed.pixelColor(x, y).name());
    return QStringLiteral("%1 pixels differ, %2").arg(differing).arg(first);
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
    for (const ReadmePicture &picture : Pictures)
        QTest::newRow(picture.file) << QString::fromLatin1(picture.file) << picture.arguments;
}

void ReadmePicturesTest::madeAgainTheSame()
{
    QFETCH(QString, file);
    QFETCH(QStringList, arguments);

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
    QVERIFY2(made == committed, qPrintable(FirstDifference(made, committed)));
}

QTEST_GUILESS_MAIN(ReadmePicturesTest)
#include "ReadmePicturesTest.moc"
