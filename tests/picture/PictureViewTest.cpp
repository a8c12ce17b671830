/*
 * Checks what PictureView paints by grabbing it into images and comparing pixels. NavyWindow puts
 * the control on a window of a known colour, so each navy pixel is one the control left alone. The
 * 600 x 246 stored picture is larger than the 537 x 249 control in width and smaller in height,
 * which tests clipping and the uncovered rows in one set-up.
 */
#include "PictureView.h"
#include "JpegFixture.h"

#include <QtTest>

using namespace JpegFixture;

namespace {

const QColor Navy(0, 0, 128);

// A navy window with the picture control at the top left, sized as in the main window.
struct NavyWindow
{
    NavyWindow()
    {
        QPalette palette = window.palette();
        palette.setColor(QPalette::Window, Navy);
        window.setPalette(palette);
        window.setAutoFillBackground(true);
        window.resize(600, 300);
        view.setGeometry(0, 0, 537, 249);
    }
    // Must be declared before the view, which takes it as parent. Members are destroyed in reverse
    // order, so the view goes first and the window never deletes it as a child.
    QWidget window;
    PictureView view{&window};
};

} // namespace

class PictureViewTest : public QObject
{
    Q_OBJECT

  private slots:
    // Either setting would stop the parent's background from showing through where the picture
    // does not reach.
    void paintsNoBackgroundOfItsOwn()
    {
        PictureView view;
        QVERIFY(!view.testAttribute(Qt::WA_OpaquePaintEvent));
        QVERIFY(!view.autoFillBackground());
    }

    void repeatedPaintsDecodeOnce()
    {
        NavyWindow navy;
        QVERIFY(navy.view.Jpeg().LoadFromBytes(StoredPicture()));
        QCOMPARE(navy.view.Jpeg().DecodeCount(), 0);
        // Each grab renders the window and its children again, so it counts as a paint.
        for (int paint = 0; paint < 4; ++paint)
            navy.window.grab();
        QCOMPARE(navy.view.Jpeg().DecodeCount(), 1);
    }

    void showsThePictureAtNaturalSizeFromTheTopLeft()
    {
        NavyWindow navy;
        QVERIFY(navy.view.Jpeg().LoadFromBytes(StoredPicture()));
        const QImage shown = navy.view.grab().toImage();
        const QImage &pixels = navy.view.Jpeg().Decoded();
        QCOMPARE(shown.size(), QSize(537, 249));
        // Covers all 246 picture rows but only the 537 columns that fit; any scaling or offset
        // would make a pixel differ.
        for (int y = 0; y < pixels.height(); ++y)
            for (int x = 0; x < shown.width(); ++x)
                if (shown.pixel(x, y) != pixels.pixel(x, y))
                    QFAIL(qPrintable(QString("pixel %1,%2 differs").arg(x).arg(y)));
    }

    void rowsBelowThePictureShowTheWindow()
    {
        NavyWindow navy;
        QVERIFY(navy.view.Jpeg().LoadFromBytes(StoredPicture()));
        const QImage window = navy.window.grab().toImage();
        // Rendered alone without the window background: whatever the control paints itself.
        QImage own(537, 249, QImage::Format_ARGB32_Premultiplied);
        // Alpha starts at 0, so a pixel that is still 0 afterwards was not painted by the control.
        own.fill(Qt::transparent);
        navy.view.render(&own, QPoint(), QRegion(), QWidget::DrawChildren);
        const QImage &pixels = navy.view.Jpeg().Decoded();
        for (int x = 0; x < 537; x += 4) {
            QCOMPARE(window.pixel(x, 245), pixels.pixel(x, 245));
            QCOMPARE(own.pixel(x, 245), pixels.pixel(x, 245));
            // The picture's last row is 245, so rows 246 to 248 of the control are uncovered.
            for (int y = 246; y < 249; ++y) {
                QCOMPARE(QColor(window.pixel(x, y)), Navy);
                QCOMPARE(qAlpha(own.pixel(x, y)), 0);
            }
        }
        // Right of the control the window shows again: the picture is clipped at 537 columns.
        QCOMPARE(QColor(window.pixel(537, 10)), Navy);
        // Column 599 exists in the picture, so navy here means it was cut off at the control's
        // edge.
        QCOMPARE(QColor(window.pixel(599, 245)), Navy);
    }

    void emptyOrBrokenPictureDrawsNothing_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("decodes");
        std::vector<unsigned char> cut = StoredPicture();
        // A third of the file still holds the header, so the load succeeds and one decode is tried
        // and fails.
        cut.resize(cut.size() / 3);
        QTest::newRow("nothing loaded") << QByteArray() << 0;
        QTest::newRow("not a JPEG") << QByteArray("GIF89a, not a JPEG at all") << 0;
        QTest::newRow("cut short") << ToByteArray(cut) << 1;
    }

    void emptyOrBrokenPictureDrawsNothing()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, decodes);
        NavyWindow navy;
        // The empty row skips the load, which tests a view that was never given a picture.
        if (!bytes.isEmpty())
            navy.view.Jpeg().LoadFromBytes(ToVector(bytes));
        QImage window;
        for (int paint = 0; paint < 3; ++paint)
            window = navy.window.grab().toImage();
        QCOMPARE(navy.view.Jpeg().DecodeCount(), decodes);
        // Checking each eighth pixel both ways is enough to notice a partly drawn picture.
        for (int y = 0; y < 249; y += 8)
            for (int x = 0; x < 537; x += 8)
                QCOMPARE(QColor(window.pixel(x, y)), Navy);
    }
};

QTEST_MAIN(PictureViewTest)
#include "PictureViewTest.moc"
