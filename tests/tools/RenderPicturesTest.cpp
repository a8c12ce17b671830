// The window's pictures from `render`, held to the hashes recorded in
// tests/data/render-pictures.txt: the built-in coast at several directions and heights, with and
// without the plot, at both densities, and the test coasts through a view, with a pinned beach, in
// the exposure view and at a buoy record's time. Each hash covers the picture's size and every
// pixel where no text is drawn. A change meant to alter a picture is recorded with
// scripts/make-render-hashes.
#include "PictureEnvironment.h"
#include "TextFreeRegions.h"

#include <QCryptographicHash>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QSaveFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTransform>

namespace {

const QString HashesFile = QStringLiteral(SWELL_TEST_DATA "/render-pictures.txt");

struct RenderCase
{
    QString hash; // hex SHA-256
    QStringList arguments;
};

// A line: the hash, then render's arguments, separated by tabs; @DATA@ stands for tests/data.
QList<RenderCase> ReadCases()
{
    QList<RenderCase> cases;
    QFile file(HashesFile);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return cases;
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        QStringList fields = line.split(QLatin1Char('\t'));
        const QString hash = fields.takeFirst();
        for (QString &field : fields)
            field.replace(QStringLiteral("@DATA@"), QStringLiteral(SWELL_TEST_DATA));
        cases.push_back({hash, fields});
    }
    return cases;
}

QString Option(const QStringList &arguments, const QString &name, const QString &otherwise)
{
    const qsizetype at = arguments.indexOf(name);
    return at >= 0 && at + 1 < arguments.size() ? arguments[at + 1] : otherwise;
}

// Where the picture has no text, for the window render drew: the region at the window's own
// pixels, grown with the picture's density.
QRegion TextFree(const QStringList &arguments, QSize pictureSize)
{
    const int scale = Option(arguments, QStringLiteral("--scale"), QStringLiteral("1")).toInt();
    const QSize client = pictureSize / scale;
    QRegion region;
    if (arguments.contains(QStringLiteral("--at")))
        region = CoastTimeWindowSurfaceWithoutText(client);
    else if (arguments.contains(QStringLiteral("--pin")))
        region = CoastPinnedWindowSurfaceWithoutText(client);
    else if (arguments.contains(QStringLiteral("--coast")))
        region = CoastWindowSurfaceWithoutText(client);
    else
        region = WindowSurfaceWithoutText(client);
    return QTransform::fromScale(scale, scale).map(region);
}

QString PixelHash(const QImage &picture, const QRegion &region)
{
    QCryptographicHash hash(QCryptographicHash::Sha256);
    const qint32 size[] = {picture.width(), picture.height()};
    hash.addData(QByteArrayView(reinterpret_cast<const char *>(size), sizeof size));
    for (const QRect &rect : region)
        for (int y = rect.top(); y <= rect.bottom(); ++y) {
            const auto *row = reinterpret_cast<const QRgb *>(picture.constScanLine(y));
            hash.addData(QByteArrayView(reinterpret_cast<const char *>(row + rect.left()),
                                        rect.width() * qsizetype(sizeof(QRgb))));
        }
    return QString::fromLatin1(hash.result().toHex());
}

// The picture render makes of the arguments, its pixels as 32-bit RGB; null on failure, with why.
QImage Render(const QStringList &arguments, QString &failure)
{
    QTemporaryDir folder;
    QProcess process;
    process.setProcessEnvironment(PictureEnvironment());
    const QString output = folder.filePath(QStringLiteral("window.png"));
    process.start(QStringLiteral(SWELLCHART_CLI),
                  QStringList{QStringLiteral("render")} + arguments +
                      QStringList{QStringLiteral("--output"), output});
    if (!process.waitForFinished(120000) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0) {
        failure = QString::fromLocal8Bit(process.readAllStandardError());
        return {};
    }
    return QImage(output, "PNG").convertToFormat(QImage::Format_RGB32);
}

} // namespace

class RenderPicturesTest : public QObject
{
    Q_OBJECT

  private slots:
    void sameAsRecorded_data();
    void sameAsRecorded();
};

void RenderPicturesTest::sameAsRecorded_data()
{
    QTest::addColumn<QString>("hash");
    QTest::addColumn<QStringList>("arguments");
    const QList<RenderCase> cases = ReadCases();
    QVERIFY2(!cases.isEmpty(), qPrintable(HashesFile + " is missing or empty"));
    for (const RenderCase &rendered : cases) {
        QStringList named = rendered.arguments;
        named.replaceInStrings(QStringLiteral(SWELL_TEST_DATA "/"), QString());
        QTest::newRow(qPrintable(named.join(QLatin1Char(' '))))
            << rendered.hash << rendered.arguments;
    }
}

void RenderPicturesTest::sameAsRecorded()
{
    QFETCH(QString, hash);
    QFETCH(QStringList, arguments);
    QString failure;
    const QImage picture = Render(arguments, failure);
    QVERIFY2(!picture.isNull(), qPrintable("render failed: " + failure));
    const QRegion region = TextFree(arguments, picture.size());
    QVERIFY2(region.boundingRect().width() * 2 > picture.width() &&
                 region.boundingRect().height() * 2 > picture.height(),
             "the region hashed is not most of the picture");
    const QString made = PixelHash(picture, region);
    // Recording: scripts/make-render-hashes asks for the hashes made, one a line.
    if (const QByteArray record = qgetenv("SWELL_RECORD_RENDER_HASHES"); !record.isEmpty()) {
        QFile out(QString::fromLocal8Bit(record));
        QVERIFY(out.open(QIODevice::Append | QIODevice::Text));
        out.write(made.toLatin1() + '\n');
        return;
    }
    QCOMPARE(made, hash);
}

QTEST_GUILESS_MAIN(RenderPicturesTest)
#include "RenderPicturesTest.moc"
