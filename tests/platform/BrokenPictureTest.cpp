// A window whose picture cannot be read still builds, shows its background where the picture
// would be, and works: the picture is decoration.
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
        QTest::newRow("empty file") << QByteArray() << false;
        QTest::newRow("not a JPEG") << QByteArray("GIF89a this is no JPEG at all") << false;
        QTest::newRow("cut inside the header") << good.left(20) << false;
        QTest::newRow("cut inside the pixels") << good.left(good.size() * 3 / 4) << true;
    }
    void windowWorksWithoutItsPicture()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, headerReads);
        QTemporaryFile file;
        QVERIFY(file.open());
        file.write(bytes);
        file.flush();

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
    }
};

QTEST_MAIN(BrokenPictureTest)
#include "BrokenPictureTest.moc"
