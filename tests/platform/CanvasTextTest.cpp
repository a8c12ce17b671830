/*
 * Draws text on a form's canvas and checks the result pixel by pixel, against sizes measured by
 * the same canvas and against copies of the drawing taken at other moments. A new form is made
 * before each test and dropped after it, so no drawing, font or brush carries over. Box() measures
 * with the font set at the moment of the call, so a test has to set its font first and keep it
 * until the comparison is done. Only the last test shows the window; the others need no repaint,
 * since they read the surface's drawing or just measure.
 */
#include "FormSurface.h"
#include "FormWindow.h"
#include "TForm.h"

#include <QFontDatabase>
#include <QtTest>

namespace {

const QRgb White = qRgb(255, 255, 255);
const QRgb Black = qRgb(0, 0, 0);

// The smallest rectangle around the pixels of the drawing that differ from those of before;
// with a null before, around the pixels drawn at all.
QRect Touched(const QImage &drawing, const QImage &before = {})
{
    // A default QRect is null, and uniting it with another rectangle gives that other one, so the
    // area stays null when nothing changed. Changed pixels at (3, 4) and (6, 5) give a rectangle
    // of 4 x 2.
    QRect area;
    for (int y = 0; y < drawing.height(); ++y)
        for (int x = 0; x < drawing.width(); ++x) {
            const bool changed = before.isNull() ? qAlpha(drawing.pixel(x, y)) != 0
                                                 : drawing.pixel(x, y) != before.pixel(x, y);
            if (changed)
                area |= QRect(x, y, 1, 1);
        }
    return area;
}

// Collects the parts of a widget that were painted.
class PaintedRegion : public QObject
{
  public:
    explicit PaintedRegion(QWidget *widget) { widget->installEventFilter(this); }
    QRegion Painted;

  protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            Painted += static_cast<QPaintEvent *>(event)->region();
        // Returning false passes the event on, so the widget still paints as usual.
        return false;
    }
};

} // namespace

class CanvasTextTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<TForm> form;
    // Belongs to the form; valid from init() until cleanup() resets the form.
    TCanvas *canvas = nullptr;

    // The deep copy keeps an image taken earlier from changing with later drawing.
    QImage Drawing() const { return form->Surface()->Drawing().copy(); }
    QRect Box(int x, int y, const std::string &text) const
    {
        // QRect's right() is x + width - 1, so a box at 20 that is 30 wide ends at 49. That is why
        // the loops below run up to and including right() and bottom().
        return QRect(x, y, canvas->TextWidth(text), canvas->TextHeight(text));
    }

  private slots:
    void init()
    {
        form = std::make_unique<TForm>();
        form->Color = clNavy;
        form->Width = 400;
        form->Height = 300;
        canvas = form->Canvas;
        canvas->Font = {.Name = "MS Sans Serif", .PixelHeight = 13, .Bold = false, .Color = clRed};
        canvas->Brush.Color = clWhite;
    }
    void cleanup() { form.reset(); }

    void textFillsExactlyItsBoxAndShowsInTheFontColour_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("pixelHeight");
        QTest::addColumn<bool>("bold");
        QTest::newRow("scale label") << "100 km" << 13 << false;
        QTest::newRow("bold") << "2.5 nmi" << 13 << true;
        QTest::newRow("large") << "0 | 50 km" << 24 << false;
    }
    void textFillsExactlyItsBoxAndShowsInTheFontColour()
    {
        QFETCH(QString, text);
        QFETCH(int, pixelHeight);
        QFETCH(bool, bold);
        canvas->Font.PixelHeight = pixelHeight;
        canvas->Font.Bold = bold;
        const std::string label = text.toStdString();
        canvas->TextOut(37, 52, label);
        const QImage drawing = Drawing();
        const QRect box = Box(37, 52, label);
        QVERIFY(box.width() > 0 && box.height() >= pixelHeight);
        // Equality checks both ways: nothing is painted outside the measured box, and the paint
        // reaches all four of its sides.
        QCOMPARE(Touched(drawing), box);

        // The box is the brush colour where no text is; the text is red, smoothed against white
        // at most, and close to solid red in its stems.
        int background = 0, strongRed = 0;
        for (int y = box.top(); y <= box.bottom(); ++y)
            for (int x = box.left(); x <= box.right(); ++x) {
                const QRgb pixel = drawing.pixel(x, y);
                background += pixel == White;
                // Red over white leaves green and blue at 255 times the uncovered share, so below
                // 64 means about three quarters covered or more.
                strongRed += qGreen(pixel) < 64 && qBlue(pixel) < 64;
                // Red and white both have a red channel of 255, so a blend of the two keeps it
                // there. A lower value would mean that another colour, such as the form's navy,
                // had mixed in.
                QCOMPARE(qRed(pixel), 255);
                QCOMPARE(qAlpha(pixel), 255);
            }
        QVERIFY(background > box.width() * box.height() / 2);
        QVERIFY(strongRed > 0);
    }

    void widerTextAndLargerFontsMeasureMore()
    {
        QCOMPARE(canvas->TextWidth(""), 0);
        const int narrow = canvas->TextWidth("1 km");
        QVERIFY(narrow > 0);
        QVERIFY(canvas->TextWidth("1000 km") > narrow);
        const int height = canvas->TextHeight("1 km");
        canvas->Font.Bold = true;
        QVERIFY(canvas->TextWidth("1000 km") > canvas->TextWidth("1 km"));
        canvas->Font.PixelHeight = 26;
        QVERIFY(canvas->TextHeight("1 km") > height);
        QVERIFY(canvas->TextWidth("1 km") > narrow);
    }

    void emptyTextDrawsNothing()
    {
        canvas->TextOut(10, 10, "");
        QVERIFY(Touched(Drawing()).isNull());
    }

    // The faces of the original desktop are not installed here: the canvas takes the same
    // look-alike the controls take.
    void fontNameIsSubstitutedLikeTheControls()
    {
        if (!QFontDatabase::families().contains("Liberation Sans"))
            QSKIP("Liberation Sans is not installed");
        const std::string text = "Scale 1:250 000";
        const int substituted = canvas->TextWidth(text);
        canvas->Font.Name = "Liberation Sans";
        QCOMPARE(canvas->TextWidth(text), substituted);
        canvas->Font.Name = "DejaVu Sans Mono";
        // A face of another width must change the result; otherwise the equality above would also
        // hold if the name were ignored.
        QVERIFY(canvas->TextWidth(text) != substituted);
    }

    void drawingTheSameTextAgainChangesNothing()
    {
        canvas->TextOut(20, 20, "50 km");
        const QImage once = Drawing();
        // Smoothed edges are the sensitive part: blended over the old text without filling the box
        // first, they would come out stronger the second time.
        canvas->TextOut(20, 20, "50 km");
        QCOMPARE(Drawing(), once);
    }

    void newTextOverOldOfTheSameExtentLeavesNoTrace()
    {
        // Digits are as wide as each other in this face, so both labels have one box.
        QCOMPARE(canvas->TextWidth("80 km"), canvas->TextWidth("20 km"));
        canvas->TextOut(20, 20, "20 km");
        const QImage fresh = Drawing();
        form->Refresh();
        canvas->TextOut(20, 20, "80 km");
        // Makes sure the two labels differ in pixels, without which the last comparison would
        // prove nothing.
        QVERIFY(Drawing() != fresh);
        canvas->TextOut(20, 20, "20 km");
        QCOMPARE(Drawing(), fresh);
    }

    void shorterTextOverLongerReplacesOnlyItsOwnBox()
    {
        canvas->TextOut(20, 20, "1000 km");
        const QImage longer = Drawing();
        canvas->TextOut(20, 20, "5 km");
        const QImage after = Drawing();
        form->Refresh();
        canvas->TextOut(20, 20, "5 km");
        const QImage alone = Drawing();

        const QRect shortBox = Box(20, 20, "5 km");
        const QRect longBox = Box(20, 20, "1000 km");
        QVERIFY(longBox.contains(shortBox) && longBox != shortBox);
        for (int y = longBox.top(); y <= longBox.bottom(); ++y)
            for (int x = longBox.left(); x <= longBox.right(); ++x) {
                // If the short box covers columns 20 to 49, those must match the short text drawn
                // alone, and from column 50 on the long text must still stand.
                const QImage &expected = shortBox.contains(x, y) ? alone : longer;
                QCOMPARE(after.pixel(x, y), expected.pixel(x, y));
            }
        QCOMPARE(Touched(after), longBox);
    }

    void textOverAStrokeCoversItOnlyInsideTheBox()
    {
        canvas->Pen.Color = clBlack;
        canvas->MoveTo(0, 25);
        canvas->LineTo(200, 25);
        canvas->TextOut(50, 20, "10 km");
        const QImage drawing = Drawing();
        const QRect box = Box(50, 20, "10 km");
        // The stroke must really cross the box, or the checks on either side of it would say
        // nothing about covering.
        QVERIFY(box.contains(60, 25));
        QCOMPARE(drawing.pixel(49, 25), Black);
        QCOMPARE(drawing.pixel(box.right() + 1, 25), Black);
        for (int x = box.left(); x <= box.right(); ++x)
            QVERIFY(drawing.pixel(x, 25) != Black);
    }

    void brushAndFontColoursAreTheCanvasOwn()
    {
        canvas->Brush.Color = clNavy;
        canvas->Font.Color = clYellow;
        canvas->TextOut(5, 5, "Bay");
        const QImage drawing = Drawing();
        const QRect box = Box(5, 5, "Bay");
        QCOMPARE(drawing.pixel(box.topLeft()), qRgb(0, 0, 128));
        bool yellow = false;
        for (int y = box.top(); y <= box.bottom(); ++y)
            for (int x = box.left(); x <= box.right(); ++x) {
                const QRgb pixel = drawing.pixel(x, y);
                // Yellow over navy at coverage c has red 255c and blue 128(1 - c). Three quarters
                // covered gives about 191 and 32, so only nearly solid pixels pass; half covered
                // gives 128 and fails.
                yellow = yellow || (qRed(pixel) > 191 && qGreen(pixel) > 191 && qBlue(pixel) < 64);
            }
        QVERIFY(yellow);
    }

    void textShowsOnTheWindowAfterTheNextRepaint()
    {
        form->Show();
        QVERIFY(QTest::qWaitForWindowExposed(form->Window()));
        QCoreApplication::processEvents();
        // Attached only after the window is up and its pending events are handled, so that the
        // paints of showing it are not taken for the repaint that the text asks for.
        PaintedRegion paints(form->Surface());
        canvas->TextOut(120, 90, "25 km");
        const QRect box = Box(120, 90, "25 km");
        QTRY_VERIFY(paints.Painted.contains(box));
        // grab() renders the widget itself, so it has to come after the wait for the window's own
        // repaint.
        const QImage shown = form->Surface()->grab(box).toImage();
        QCOMPARE(shown.convertToFormat(QImage::Format_RGB32),
                 Drawing().copy(box).convertToFormat(QImage::Format_RGB32));
    }
};

QTEST_MAIN(CanvasTextTest)
#include "CanvasTextTest.moc"
