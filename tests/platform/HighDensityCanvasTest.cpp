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

    // The label's box is measured in logical pixels and fills twice as many device pixels each
    // way, its glyphs drawn at the screen's resolution.
    void textBoxScalesWithTheScreen()
    {
        TCanvas &canvas = *form->Canvas;
        canvas.Brush.Color = clWhite;
        canvas.Font.Color = clBlack;
        canvas.TextOut(10, 20, "25 km");
        const QRect box(10, 20, canvas.TextWidth("25 km"), canvas.TextHeight("25 km"));
        const QRect deviceBox(box.topLeft() * 2, box.size() * 2);

        const QImage &drawing = form->Surface()->Drawing();
        QRect drawn;
        for (int y = 0; y < drawing.height(); ++y)
            for (int x = 0; x < drawing.width(); ++x)
                if (qAlpha(drawing.pixel(x, y)) != 0)
                    drawn |= QRect(x, y, 1, 1);
        QCOMPARE(drawn, deviceBox);
        // Each glyph has strokes of the text colour at the device resolution: a single device
        // pixel's detail shows somewhere, which a logical-resolution drawing scaled up cannot.
        bool oddEdge = false;
        for (int y = deviceBox.top(); y < deviceBox.bottom(); y += 2)
            for (int x = deviceBox.left(); x < deviceBox.right(); x += 2)
                oddEdge = oddEdge || drawing.pixel(x, y) != drawing.pixel(x + 1, y) ||
                          drawing.pixel(x, y) != drawing.pixel(x, y + 1);
        QVERIFY(oddEdge);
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
