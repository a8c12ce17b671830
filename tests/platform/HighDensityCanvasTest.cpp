// On a screen with two device pixels per logical pixel the whole window scales as one: chart
// coordinates stay logical, and every stroke covers twice the device pixels each way.
#include "FormSurface.h"
#include "FormWindow.h"
#include "TForm.h"

#include <QApplication>
#include <QtTest>

#include <algorithm>

class HighDensityCanvasTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<TForm> form;

  private slots:
    void init()
    {
        form = std::make_unique<TForm>();
        form->Color = clNavy;
        form->Width = 200;
        form->Height = 150;
        form->Show();
        QVERIFY(QTest::qWaitForWindowExposed(form->Window()));
    }
    void cleanup() { form.reset(); }

    void backingImageIsAtDeviceResolution()
    {
        QCOMPARE(form->Surface()->devicePixelRatioF(), 2.0);
        const QImage &drawing = form->Surface()->Drawing();
        QCOMPARE(drawing.devicePixelRatio(), 2.0);
        QVERIFY(drawing.width() >= 2 * form->Surface()->width());
        QVERIFY(drawing.height() >= 2 * form->Surface()->height());
    }

    void strokeScalesWithTheScreen()
    {
        form->Canvas->Pen.Color = clWhite;
        form->Canvas->MoveTo(10, 20);
        form->Canvas->LineTo(30, 20);

        const QImage screen = form->Surface()->grab().toImage();
        QCOMPARE(screen.devicePixelRatio(), 2.0);
        const QColor white(255, 255, 255);
        // The logical row 20 is device rows 40 and 41, and nothing above or below them.
        for (int x = 24; x <= 56; ++x) {
            QCOMPARE(screen.pixelColor(x, 40), white);
            QCOMPARE(screen.pixelColor(x, 41), white);
        }
        for (int x = 0; x < screen.width(); ++x) {
            QVERIFY(screen.pixelColor(x, 39) != white);
            QVERIFY(screen.pixelColor(x, 42) != white);
        }
        // The logical columns 10 to 30 are device columns 20 to 61; the rounded ends may land a
        // device pixel short.
        int first = screen.width(), last = -1;
        for (int x = 0; x < screen.width(); ++x)
            if (screen.pixelColor(x, 40) == white) {
                first = std::min(first, x);
                last = std::max(last, x);
            }
        QVERIFY2(first >= 20 && first <= 21, qPrintable(QString("starts at %1").arg(first)));
        QVERIFY2(last >= 60 && last <= 61, qPrintable(QString("ends at %1").arg(last)));
    }

    void rubOutStillRemovesEveryDevicePixel()
    {
        TCanvas &canvas = *form->Canvas;
        canvas.Pen.Width = 3;
        canvas.Pen.Color = clRed;
        canvas.MoveTo(20, 30);
        canvas.LineTo(90, 71);
        canvas.Pen.Color = clNavy;
        canvas.MoveTo(20, 30);
        canvas.LineTo(90, 71);

        const QImage screen = form->Surface()->grab().toImage();
        for (int y = 0; y < screen.height(); ++y)
            for (int x = 0; x < screen.width(); ++x)
                QVERIFY2(screen.pixelColor(x, y) != QColor(255, 0, 0),
                         qPrintable(QString("red left at device pixel (%1, %2)").arg(x).arg(y)));
    }
};

int main(int argc, char *argv[])
{
    qputenv("QT_SCALE_FACTOR", "2");
    QApplication application(argc, argv);
    HighDensityCanvasTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "HighDensityCanvasTest.moc"
