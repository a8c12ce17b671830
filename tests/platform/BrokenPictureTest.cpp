// A window whose picture cannot be read still builds, shows its background where the picture
// would be, and works: the picture is decoration. It says why in one line on stderr, whether the
// fault shows when the file is read or only when its pixels are decoded for the first paint.
#include "../support/StderrCapture.h"
#include "FormReader.h"
#include "FormSurface.h"
#include "FormWindow.h"
#include "JpegImage.h"
#include "PictureView.h"
#include "TForm.h"
#include "TImage.h"
#include "TTrackBar.h"

#include <QBuffer>
#include <QTemporaryFile>

#include <QtTest>

#include <cstdio>
#include <unistd.h>

namespace {

QByteArray SmallJpeg()
{
    // Busy enough that most of the file is pixel data rather than tables.
    QImage image(320, 240, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, qRgb(x * 7 % 256, y * 13 % 256, (x * y) % 256));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG", 90);
    return bytes;
}

// The same picture with the size in its frame header forged, as a hostile file would claim.
QByteArray WithClaimedSize(QByteArray jpeg, int width, int height)
{
    const qsizetype frame = jpeg.indexOf("\xFF\xC0");
    if (frame < 0)
        return {};
    // Marker, length (2), precision (1), then height and width, big-endian.
    jpeg[frame + 5] = char(height >> 8);
    jpeg[frame + 6] = char(height & 0xFF);
    jpeg[frame + 7] = char(width >> 8);
    jpeg[frame + 8] = char(width & 0xFF);
    return jpeg;
}

// The same picture with a stretch of its pixel data overwritten by bytes no encoder writes there.
QByteArray WithScrambledPixels(QByteArray jpeg)
{
    for (qsizetype i = jpeg.size() / 2; i < jpeg.size() * 3 / 5; ++i)
        jpeg[i] = char(i % 3 == 0 ? 0xFF : 0xA5 + i % 7);
    return jpeg;
}

FormDescription LayoutWithPicture(const std::string &picturePath)
{
    return {
        .Caption = "broken picture",
        .Width = 300,
        .Height = 200,
        .Color = clNavy,
        .Controls =
            {
                {.Name = "Image1",
                 .Kind = ControlKind::Image,
                 .Left = 10,
                 .Top = 10,
                 .Width = 64,
                 .Height = 48,
                 .Picture = picturePath},
                {.Name = "TrackBar",
                 .Kind = ControlKind::TrackBar,
                 .Left = 10,
                 .Top = 100,
                 .Width = 200,
                 .Height = 45,
                 .TabOrder = 0,
                 .Min = 0,
                 .Max = 30,
                 .OnChange = "Changed"},
            },
    };
}

} // namespace

class BrokenPictureTest : public QObject
{
    Q_OBJECT

  private slots:
    void windowWorksWithoutItsPicture_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("headerReads");
        const QByteArray good = SmallJpeg();
        QVERIFY(good.size() > 4000);
        const QByteArray huge = WithClaimedSize(good, 65000, 65000);
        QVERIFY(!huge.isEmpty());
        QTest::newRow("zero-size file") << QByteArray() << false;
        QTest::newRow("not a JPEG") << QByteArray("GIF89a this is no JPEG at all") << false;
        QTest::newRow("cut inside the header") << good.left(20) << false;
        QTest::newRow("cut inside the pixels") << good.left(good.size() * 3 / 4) << true;
        QTest::newRow("corrupt pixel data") << WithScrambledPixels(good) << true;
        QTest::newRow("header claims 65000 x 65000") << huge << false;
    }
    void windowWorksWithoutItsPicture()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, headerReads);
        QTemporaryFile file;
        QVERIFY(file.open());
        file.write(bytes);
        file.flush();

        StderrCapture stderrLines;
        QVERIFY(stderrLines.Capturing());
        TForm form;
        int changes = 0;
        ReadForm(form, LayoutWithPicture(file.fileName().toStdString()),
                 {{"Changed", [&](TObject *) { ++changes; }}});
        form.Show();
        QVERIFY(QTest::qWaitForWindowExposed(form.Window()));

        auto *image = form.FindControl<TImage>("Image1");
        QCOMPARE(!image->View().Jpeg().Empty(), headerReads);
        const QImage screen = form.Surface()->grab().toImage();
        QCOMPARE(screen.pixelColor(12, 12), QColor(0, 0, 128));
        QCOMPARE(screen.pixelColor(70, 55), QColor(0, 0, 128));

        // The rest of the window still answers.
        auto *trackBar = form.FindControl<TTrackBar>("TrackBar");
        trackBar->Widget()->setFocus();
        QTest::keyClick(trackBar->Widget(), Qt::Key_Right);
        QCOMPARE(changes, 2);
        QCOMPARE(int(trackBar->Position), 1);
        form.Canvas->Pen.Color = clWhite;
        form.Canvas->MoveTo(100, 20);
        form.Canvas->LineTo(120, 20);
        QCOMPARE(form.Surface()->grab().toImage().pixelColor(110, 20), QColor(255, 255, 255));

        // Painted more than once by now, the picture has still said why only once.
        const QStringList lines = stderrLines.Lines();
        QVERIFY2(lines.size() == 1, qPrintable(lines.join(" | ")));
        QVERIFY2(lines.first().contains("picture"), qPrintable(lines.first()));
    }
};

QTEST_MAIN(BrokenPictureTest)
#include "BrokenPictureTest.moc"
