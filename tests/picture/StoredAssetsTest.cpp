#include "JpegFixture.h"

#include <QtTest>

using namespace JpegFixture;

// The picture and the icon the window is built with, as committed.
class StoredAssetsTest : public QObject
{
    Q_OBJECT

  private slots:
    void pictureIsBaselineJfif102WithThreeComponents()
    {
        const std::vector<unsigned char> bytes = StoredPicture();
        QVERIFY(bytes.size() > 20);
        const QByteArray head = ToByteArray(bytes).left(13);
        QCOMPARE(head, QByteArray("\xFF\xD8\xFF\xE0\x00\x10JFIF\x00\x01\x02", 13));
        // Baseline frame header: FF C0, length, precision, height, width, component count.
        const qsizetype frame = FindMarker(bytes, 0xC0);
        QVERIFY(frame > 0);
        const size_t at = size_t(frame);
        QCOMPARE(int(bytes[at + 4]), 8);
        QCOMPARE(bytes[at + 5] << 8 | bytes[at + 6], 246);
        QCOMPARE(bytes[at + 7] << 8 | bytes[at + 8], 600);
        QCOMPARE(int(bytes[at + 9]), 3);
        QCOMPARE(FindMarker(bytes, 0xC2), -1);
    }

    void iconIs32By32InAtMost16Colours()
    {
        const QImage icon(":/icon.bmp");
        QVERIFY(!icon.isNull());
        QCOMPARE(icon.size(), QSize(32, 32));
        QSet<QRgb> colours;
        for (int y = 0; y < icon.height(); ++y)
            for (int x = 0; x < icon.width(); ++x)
                colours.insert(icon.pixel(x, y));
        QVERIFY2(colours.size() <= 16, qPrintable(QString::number(colours.size())));
        QVERIFY(colours.contains(qRgb(255, 255, 255)));
    }

    // The window loads the BMP; the XPM it is made from must not have moved on without it.
    void iconIsItsSourceToThePixel()
    {
        const QImage shipped = QImage(":/icon.bmp").convertToFormat(QImage::Format_ARGB32);
        const QImage source = QImage(":/icon.xpm").convertToFormat(QImage::Format_ARGB32);
        QVERIFY(!source.isNull());
        QVERIFY(shipped.hasAlphaChannel());
        QCOMPARE(shipped, source);
    }
};

QTEST_GUILESS_MAIN(StoredAssetsTest)
#include "StoredAssetsTest.moc"
