// Pictures saved in process: the format a name asks for, pixels that come back, and what a save
// keeps of the file it replaces.
#include "PictureFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>

#include <optional>

namespace {

// The factors keep each channel in range: x * 6 reaches 234 and y * 8 reaches 232. Blue jumps from
// 0 to 255 at column 20, which gives one hard edge.
QImage Sample()
{
    QImage image(40, 30, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, qRgb(x * 6, y * 8, (x < 20) ? 0 : 255));
    return image;
}

// Hands over a bare pointer to the pixels with their size and stride, so the image must stay alive
// for the call. The path is turned into the file system's own encoding, as the save takes plain
// bytes.
bool Save(const QImage &image, const QString &path, std::string &error)
{
    return SavePicture({image.constBits(), image.width(), image.height(), image.bytesPerLine()},
                       QFile::encodeName(path).toStdString(), error);
}

} // namespace

// Lets QtTest carry this type in a data column and fetch it again.
Q_DECLARE_METATYPE(std::optional<PictureFormat>)

class PictureFileTest : public QObject
{
    Q_OBJECT

  private slots:
    // The rows fix the rule: only the text after the last dot of the last path part counts, in
    // upper or lower case. A name without an extension means PNG, and a leading dot does not start
    // one. An unknown or empty extension gives no format at all.
    void formatFromTheName_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<std::optional<PictureFormat>>("format");
        const std::optional<PictureFormat> png = PictureFormat::Png, jpeg = PictureFormat::Jpeg,
                                           none;
        QTest::newRow("png") << "a/b.png" << png;
        QTest::newRow("PNG") << "b.PNG" << png;
        QTest::newRow("jpg") << "b.jpg" << jpeg;
        QTest::newRow("jpeg") << "b.JpEg" << jpeg;
        QTest::newRow("no extension") << "/dev/null" << png;
        QTest::newRow("standard output") << "-" << png;
        QTest::newRow("hidden name") << "dir/.picture" << png;
        QTest::newRow("dot in the folder only") << "my.pictures/out" << png;
        QTest::newRow("gif") << "b.gif" << none;
        QTest::newRow("empty extension") << "b." << none;
        QTest::newRow("png before another") << "b.png.tmp" << none;
    }
    void formatFromTheName()
    {
        QFETCH(QString, path);
        QFETCH(std::optional<PictureFormat>, format);
        QCOMPARE(PictureFormatOf(path.toStdString()), format);
    }

    // PNG is lossless, so it gets no tolerance; JPEG may be off by up to 24 in each channel.
    void pixelsComeBack_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("tolerance");
        QTest::newRow("PNG is exact") << "out.png" << 0;
        QTest::newRow("JPEG is close") << "out.jpg" << 24;
    }
    void pixelsComeBack()
    {
        QFETCH(QString, name);
        QFETCH(int, tolerance);
        QTemporaryDir folder;
        const QImage sample = Sample();
        std::string error;
        QVERIFY2(Save(sample, folder.filePath(name), error), error.c_str());
        // A reader may pick another pixel format, so the picture is brought back to the sample's
        // format first.
        const QImage read = QImage(folder.filePath(name)).convertToFormat(QImage::Format_RGB32);
        QCOMPARE(read.size(), sample.size());
        // Two corners and two inner points, one on each side of the blue edge: (10, 10) is 60, 80,
        // 0 and (30, 5) is 180, 40, 255.
        for (const QPoint at : {QPoint(0, 0), QPoint(10, 10), QPoint(30, 5), QPoint(39, 29)}) {
            const QColor seen = read.pixelColor(at), expected = sample.pixelColor(at);
            QVERIFY2(qAbs(seen.red() - expected.red()) <= tolerance &&
                         qAbs(seen.green() - expected.green()) <= tolerance &&
                         qAbs(seen.blue() - expected.blue()) <= tolerance,
                     qPrintable(seen.name() + " for " + expected.name()));
        }
        // The folder may hold nothing but the picture. Hidden names are listed too, so a leftover
        // temporary file would show.
        QCOMPARE(
            QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
            QStringList{name});
    }

    // The old file gets permissions that a newly created file would hardly have by default: group
    // may read, others may not. They must still be there after the save.
    void aReplacedFileKeepsItsPermissions()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath("out.png");
        QFile old(path);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("old");
        old.close();
        const auto permissions = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup;
        QVERIFY(QFile::setPermissions(path, permissions));

        std::string error;
        QVERIFY2(Save(Sample(), path, error), error.c_str());
        // Shows that the file really was replaced, since the old content was no image.
        QCOMPARE(QImage(path).size(), Sample().size());
        // Qt also reports what the current user may do, which was not part of the set given above,
        // so those two flags are masked out.
        QCOMPARE(QFile::permissions(path) & ~(QFile::ReadUser | QFile::WriteUser), permissions);
    }

    // Saving through a symbolic link must write the file it points to. Replacing the link itself
    // would leave real.png empty and turn link.png into a plain file.
    void aLinkStillNamesTheFileItReplaces()
    {
        QTemporaryDir folder;
        const QString target = folder.filePath("real.png");
        const QString link = folder.filePath("link.png");
        QFile old(target);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.close();
        QVERIFY(QFile::link(target, link));

        std::string error;
        QVERIFY2(Save(Sample(), link, error), error.c_str());
        QVERIFY(QFileInfo(link).isSymLink());
        QCOMPARE(QImage(target).size(), Sample().size());
        // QDir sorts by name unless told otherwise, so the expected order is fixed.
        QCOMPARE(
            QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
            (QStringList{"link.png", "real.png"}));
    }

    // The reasons are the ends of the messages. Apart from the first they are the system's own
    // error texts, so they depend on the platform and its language.
    void refusalsNamePathAndReason_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("reason");
        QTest::newRow("unknown extension") << "out.gif"
                                           << "(.png, .jpg or .jpeg)";
        QTest::newRow("missing folder") << "none/out.png"
                                        << "No such file or directory";
        QTest::newRow("a folder") << "sub"
                                  << "Is a directory";
        QTest::newRow("through a file") << "file/out.png"
                                        << "Not a directory";
    }
    void refusalsNamePathAndReason()
    {
        QFETCH(QString, name);
        QFETCH(QString, reason);
        QTemporaryDir folder;
        // The folder and the plain file that the last two rows of the table run into.
        QVERIFY(QDir(folder.path()).mkdir("sub"));
        QFile file(folder.filePath("file"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        // Taken after the set-up, so that any difference at the end comes from the save.
        const QStringList before = QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden);

        std::string error;
        QVERIFY(!Save(Sample(), folder.filePath(name), error));
        const QString message = QString::fromStdString(error);
        // The message quotes the full path as it was given, ends with the reason and stays on one
        // line.
        QVERIFY2(message.contains("'" + folder.filePath(name) + "'") && message.endsWith(reason) &&
                     !message.contains('\n'),
                 qPrintable(message));
        // A refused save leaves no new file behind, not even a hidden one.
        QCOMPARE(QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden), before);
    }
};

QTEST_GUILESS_MAIN(PictureFileTest)
#include "PictureFileTest.moc"
