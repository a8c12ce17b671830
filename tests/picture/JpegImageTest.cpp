/*
 * Checks how TJPEGImage loads, decodes and reports errors, using pictures encoded in the test and
 * damaged copies of them. Loading reads only the header; pixels come on the first call to Decoded
 * or through DecodeAhead, and DecodeCount shows how often that work ran. The helpers damage a good
 * JPEG at a chosen place, so a test can tell a load that is refused from a decode that fails
 * later. The two data tables feed the same kinds of bytes through both ways of decoding.
 */
#include "JpegImage.h"
#include "JpegFixture.h"

#include <QBuffer>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <cstdlib>
#include <memory>

using namespace JpegFixture;

namespace {

// The largest difference of the three channels, not their sum, so a tolerance of 3 holds for each
// channel by itself. Alpha is ignored.
int ChannelDistance(QRgb a, QRgb b)
{
    return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                     std::abs(qBlue(a) - qBlue(b))});
}

std::vector<unsigned char> RandomBytes(size_t count)
{
    std::vector<unsigned char> bytes(count);
    // A fixed seed gives the same noise on each run, so a failure can be repeated.
    unsigned state = 12345;
    for (auto &byte : bytes) {
        state = state * 1103515245u + 12345u;
        // Takes bits 16 to 23 because the lowest bits of such a generator repeat after very few
        // steps.
        byte = static_cast<unsigned char>(state >> 16);
    }
    return bytes;
}

std::vector<unsigned char> PngBytes()
{
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    Pattern().save(&buffer, "PNG");
    return ToVector(png);
}

// Keeps the headers whole and drops all the scan data, so a load succeeds and only the decode
// fails. The vector is taken by value, which leaves the caller's good copy intact. The bytes must
// contain a scan header.
std::vector<unsigned char> CutAfterScanHeader(std::vector<unsigned char> bytes)
{
    const qsizetype scan = FindMarker(bytes, 0xDA);
    // The length is stored high byte first and counts its own two bytes but not the marker. For
    // three components it is 12, so the cut falls at scan + 14.
    const size_t length = size_t(bytes[size_t(scan) + 2]) << 8 | bytes[size_t(scan) + 3];
    bytes.resize(size_t(scan) + 2 + length);
    return bytes;
}

std::vector<unsigned char> MarkerInScanData(std::vector<unsigned char> bytes)
{
    const size_t scan = size_t(FindMarker(bytes, 0xDA));
    // Halfway between the scan header and the end of the file, well inside the compressed data.
    const size_t middle = scan + (bytes.size() - scan) / 2;
    bytes[middle] = 0xFF;
    // FF D8 is a start of image marker, which may not occur within a scan. A plain FF data byte
    // would be followed by 00.
    bytes[middle + 1] = 0xD8;
    return bytes;
}

std::vector<unsigned char> UnknownMarkerInHeader(std::vector<unsigned char> bytes)
{
    // Turns the first quantization table marker, FF DB, into the reserved code FF 02, so the
    // header fails before any frame size is read.
    bytes[size_t(FindMarker(bytes, 0xDB)) + 1] = 0x02;
    return bytes;
}

// Only the frame header changes. The scan data still holds 64 x 48 pixels, whatever size is
// declared.
std::vector<unsigned char> WithDeclaredSize(int width, int height)
{
    std::vector<unsigned char> bytes = Encode(Pattern(), 90);
    DeclareSize(bytes, width, height);
    return bytes;
}

} // namespace

class JpegImageTest : public QObject
{
    Q_OBJECT

  private slots:
    void loadReadsOnlyTheHeader()
    {
        TJPEGImage picture;
        QVERIFY(picture.LoadFromBytes(StoredPicture()));
        QVERIFY(!picture.Empty());
        QCOMPARE(picture.Width(), 600);
        QCOMPARE(picture.Height(), 246);
        QCOMPARE(picture.DecodeCount(), 0);
        QVERIFY(picture.Error().empty());
    }

    // Read where the program keeps it, or from a file: the same picture either way.
    void loadFromResourceOrFile()
    {
        TJPEGImage stored;
        QVERIFY(stored.LoadFromResource(":/picture.jpg"));
        QCOMPARE(stored.Width(), 600);
        QCOMPARE(stored.Height(), 246);
        QCOMPARE(stored.DecodeCount(), 0);

        QTemporaryDir folder;
        const QString path = folder.filePath("picture.jpg");
        // The copy gives the same bytes a path in the file system, so both kinds of name go
        // through LoadFromResource.
        QVERIFY(QFile::copy(":/picture.jpg", path));
        TJPEGImage fromFile;
        QVERIFY(fromFile.LoadFromResource(path.toStdString()));
        QCOMPARE(fromFile.Decoded(), stored.Decoded());
        // Two null images would also compare equal, so one of them must be shown to hold pixels.
        QVERIFY(!stored.Decoded().isNull());
    }

    // A good picture is loaded first, to show that a failed load drops it instead of leaving the
    // old size and pixels behind.
    void missingResourceLeavesThePictureEmpty()
    {
        TJPEGImage picture;
        QVERIFY(picture.LoadFromBytes(StoredPicture()));
        QVERIFY(!picture.LoadFromResource(":/no-such-picture.jpg"));
        QVERIFY(picture.Empty());
        QCOMPARE(picture.Width(), 0);
        QVERIFY(picture.Decoded().isNull());
        QVERIFY(QString::fromStdString(picture.Error()).contains("no-such-picture.jpg"));
    }

    void decodesOnceAndReusesThePixels()
    {
        TJPEGImage picture;
        QVERIFY(picture.LoadFromBytes(StoredPicture()));
        // Held by value so that its pixel data, and with it the cache key, stays alive for the
        // comparisons below.
        const QImage first = picture.Decoded();
        QCOMPARE(first.size(), QSize(600, 246));
        QCOMPARE(picture.DecodeCount(), 1);
        // Equal cache keys mean the same shared pixel data; a fresh decode would give equal pixels
        // under another key.
        for (int paint = 0; paint < 5; ++paint)
            QCOMPARE(picture.Decoded().cacheKey(), first.cacheKey());
        QCOMPARE(picture.DecodeCount(), 1);
        QVERIFY(picture.Error().empty());
    }

    void pixelsMatchQtsOwnReader()
    {
        const std::vector<unsigned char> bytes = StoredPicture();
        const QImage reference = QImage::fromData(ToByteArray(bytes), "JPEG");
        if (reference.isNull())
            QSKIP("Qt has no JPEG reader here to compare with");
        TJPEGImage picture;
        QVERIFY(picture.LoadFromBytes(bytes));
        const QImage &pixels = picture.Decoded();
        QCOMPARE(pixels.size(), reference.size());
        int worst = 0;
        // Steps of 7 rows and 5 columns keep the comparison quick while the samples still fall at
        // changing places within the 8 x 8 blocks.
        for (int y = 0; y < pixels.height(); y += 7)
            for (int x = 0; x < pixels.width(); x += 5)
                worst = std::max(worst, ChannelDistance(pixels.pixel(x, y), reference.pixel(x, y)));
        // Decoders may round differently in the inverse transform and colour conversion, so a
        // small difference is accepted.
        QVERIFY2(worst <= 3, qPrintable(QString("largest channel difference %1").arg(worst)));
    }

    void flatBlocksDecodeToTheirColours()
    {
        TJPEGImage picture;
        QVERIFY(picture.LoadFromBytes(Encode(Quadrants(), 100)));
        QCOMPARE(picture.Width(), 16);
        QCOMPARE(picture.Height(), 16);
        const QImage &pixels = picture.Decoded();
        QCOMPARE(pixels.size(), QSize(16, 16));
        // One point inside each block, in QuadrantColours order: (12, 4) lies in the top right
        // block, number 1.
        const QPoint samples[4] = {{3, 3}, {12, 4}, {4, 12}, {11, 11}};
        for (int q = 0; q < 4; ++q) {
            const QRgb got = pixels.pixel(samples[q]);
            // Even at quality 100 the conversion to YCbCr and back rounds, so the colours need not
            // match exactly.
            QVERIFY2(ChannelDistance(got, QuadrantColours[q]) <= 3,
                     qPrintable(QString("block %1 came out #%2").arg(q).arg(got, 6, 16)));
        }
    }

    void reloadingForgetsTheOldPixels()
    {
        TJPEGImage picture;
        QVERIFY(picture.LoadFromBytes(StoredPicture()));
        QCOMPARE(picture.Decoded().width(), 600);
        QVERIFY(picture.LoadFromBytes(Encode(Quadrants(), 100)));
        QCOMPARE(picture.Decoded().size(), QSize(16, 16));
        // One decode for each picture: the count runs on across loads and is not reset.
        QCOMPARE(picture.DecodeCount(), 2);
    }

    // The first picture loads but fails to decode, which leaves an error behind. The next load
    // must clear that error before any decoding takes place.
    void goodPictureAfterABadOneDecodes()
    {
        TJPEGImage picture;
        QVERIFY(picture.LoadFromBytes(CutAfterScanHeader(Encode(Pattern(), 90))));
        QVERIFY(picture.Decoded().isNull());
        QVERIFY(picture.LoadFromBytes(Encode(Pattern(), 90)));
        QVERIFY(picture.Error().empty());
        QCOMPARE(picture.Decoded().size(), QSize(64, 48));
    }

    // Decoding ahead, on a thread of Qt's pool, ends exactly as decoding on first use does.
    void decodingAheadEndsAsDecodingOnFirstUse_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        const std::vector<unsigned char> good = Encode(Pattern(), 90);
        QTest::newRow("stored picture") << ToByteArray(StoredPicture());
        QTest::newRow("flat blocks") << ToByteArray(Encode(Quadrants(), 100));
        QTest::newRow("truncated after the header") << ToByteArray(CutAfterScanHeader(good));
        QTest::newRow("marker in the scan data") << ToByteArray(MarkerInScanData(good));
        QTest::newRow("not a JPEG") << ToByteArray(PngBytes());
    }
    void decodingAheadEndsAsDecodingOnFirstUse()
    {
        QFETCH(QByteArray, bytes);
        TJPEGImage onFirstUse;
        TJPEGImage ahead;
        // Both objects get the same bytes and must agree on the load too. For the PNG row both
        // refuse, and DecodeAhead is then called with no picture loaded.
        QCOMPARE(ahead.LoadFromBytes(ToVector(bytes)), onFirstUse.LoadFromBytes(ToVector(bytes)));
        ahead.DecodeAhead();
        // Decoded comes before Error and DecodeCount because it is the call that has to deliver
        // the finished result of the decode started ahead.
        QCOMPARE(ahead.Decoded(), onFirstUse.Decoded());
        QCOMPARE(ahead.Error(), onFirstUse.Error());
        QCOMPARE(ahead.DecodeCount(), onFirstUse.DecodeCount());
        ahead.DecodeAhead(); // already decoded: nothing runs again
        QCOMPARE(ahead.DecodeCount(), onFirstUse.DecodeCount());
    }

    // Loading another picture or going away while a decode runs waits for it; the sanitizer
    // build sees any access that does not.
    void reloadingOrDestroyingWhileDecodingAhead()
    {
        TJPEGImage picture;
        QVERIFY(picture.LoadFromBytes(StoredPicture()));
        picture.DecodeAhead();
        QVERIFY(picture.LoadFromBytes(Encode(Quadrants(), 100)));
        QCOMPARE(picture.Decoded().size(), QSize(16, 16));
        // The first decode counts although its pixels were never asked for: one for the stored
        // picture and one for the quadrants.
        QCOMPARE(picture.DecodeCount(), 2);

        auto leaving = std::make_unique<TJPEGImage>();
        QVERIFY(leaving->LoadFromBytes(StoredPicture()));
        leaving->DecodeAhead();
        // Destroys the picture with no call to Decoded in between, so the decode may still be
        // running at this point.
        leaving.reset();
    }

    // The limit itself is allowed. One column more is refused in the corruptInput table.
    void widestAcceptedSideReadsItsHeader()
    {
        TJPEGImage picture;
        QVERIFY(picture.LoadFromBytes(WithDeclaredSize(TJPEGImage::MaxSide, 48)));
        QCOMPARE(picture.Width(), TJPEGImage::MaxSide);
        // The scan data is for 64 columns only, so the decode runs out of data.
        QVERIFY(picture.Decoded().isNull());
        QCOMPARE(picture.DecodeCount(), 1);
    }

    // Each row gives the bytes, whether the header alone is accepted, and the text the error must
    // start or end with. Rows with headerReads true are damaged only behind the header, so they
    // fail in the decode.
    void corruptInput_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("headerReads");
        QTest::addColumn<QString>("why");

        const std::vector<unsigned char> good = Encode(Pattern(), 90);
        std::vector<unsigned char> halfway = good;
        // The cut must fall behind the scan header, since this row expects the load to succeed and
        // the decode to fail.
        halfway.resize(halfway.size() / 2 + 40);
        std::vector<unsigned char> soiThenNoise = RandomBytes(1024);
        // A correct start of image gets the noise past the first check, so that the marker search
        // after it is tested.
        soiThenNoise[0] = 0xFF;
        soiThenNoise[1] = 0xD8;

        const QString unreadable = "not a readable JPEG";
        const QString tooLarge = "larger than 16384 pixels a side";
        const QString corrupt = "corrupt JPEG data";
        QTest::newRow("empty") << QByteArray() << false << "no JPEG data";
        QTest::newRow("start of image only") << QByteArray("\xFF\xD8", 2) << false << unreadable;
        QTest::newRow("random bytes") << ToByteArray(RandomBytes(4096)) << false << unreadable;
        QTest::newRow("start of image then noise")
            << ToByteArray(soiThenNoise) << false << unreadable;
        QTest::newRow("PNG bytes") << ToByteArray(PngBytes()) << false << unreadable;
        // The first 20 bytes are the start marker and the JFIF segment. The first quantization
        // table takes the next 69, so a cut at 60 falls inside it, before the frame header.
        QTest::newRow("header cut short") << ToByteArray(good).left(60) << false << unreadable;
        QTest::newRow("unknown marker in the header")
            << ToByteArray(UnknownMarkerInHeader(good)) << false << unreadable;
        QTest::newRow("huge declared size")
            << ToByteArray(WithDeclaredSize(20000, 20000)) << false << tooLarge;
        QTest::newRow("one column too wide")
            << ToByteArray(WithDeclaredSize(TJPEGImage::MaxSide + 1, 48)) << false << tooLarge;
        QTest::newRow("one row too tall")
            << ToByteArray(WithDeclaredSize(64, TJPEGImage::MaxSide + 1)) << false << tooLarge;
        // Above libjpeg's own limit of 65500 a side, so the library refuses it first and the
        // message is not the one about 16384 pixels.
        QTest::newRow("largest declared size")
            << ToByteArray(WithDeclaredSize(65535, 65535)) << false << unreadable;
        QTest::newRow("zero height") << ToByteArray(WithDeclaredSize(64, 0)) << false << unreadable;
        QTest::newRow("truncated after the header")
            << ToByteArray(CutAfterScanHeader(good)) << true << corrupt;
        QTest::newRow("truncated halfway") << ToByteArray(halfway) << true << corrupt;
        QTest::newRow("marker in the scan data")
            << ToByteArray(MarkerInScanData(good)) << true << corrupt;
        // Declares 480 rows while the data ends after 48, so the decode runs out partway.
        QTest::newRow("declared taller than its data")
            << ToByteArray(WithDeclaredSize(64, 480)) << true << corrupt;
    }

    // A refused load leaves an empty picture of size 0 with an error. An accepted one has no error
    // until Decoded is called.
    void corruptInput()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, headerReads);
        QFETCH(QString, why);

        TJPEGImage picture;
        QCOMPARE(picture.LoadFromBytes(ToVector(bytes)), headerReads);
        QCOMPARE(picture.Empty(), !headerReads);
        if (headerReads) {
            QVERIFY(picture.Width() > 0);
            QVERIFY(picture.Error().empty());
        } else {
            QCOMPARE(picture.Width(), 0);
            QCOMPARE(picture.Height(), 0);
            QVERIFY(!picture.Error().empty());
        }
        // Asks four times, as repeated paints would. A failed decode must be remembered, so the
        // count stays at 1, or at 0 when there was nothing to decode.
        for (int paint = 0; paint < 4; ++paint)
            QVERIFY(picture.Decoded().isNull());
        QCOMPARE(picture.DecodeCount(), headerReads ? 1 : 0);
        const QString error = QString::fromStdString(picture.Error());
        QVERIFY2(error.startsWith(why) || error.endsWith(why), qPrintable(error));
    }
};

QTEST_GUILESS_MAIN(JpegImageTest)
#include "JpegImageTest.moc"
