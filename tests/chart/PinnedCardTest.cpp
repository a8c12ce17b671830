// The pinned beach's card: its open directions written as arcs, its figures fitted to its width,
// and its disc as large as a fair share of the chart allows.
#include "ChartDrawing.h"
#include "ChartForm.h"
#include "PinnedBeachDiagram.h"
#include "TCanvas.h"

#include <QtTest>

#include <initializer_list>

namespace {

// A window open from each pair's first direction to its last, whole degrees, across north where
// the first is the larger.
BeachWindow OpenFrom(std::initializer_list<std::pair<int, int>> arcs)
{
    BeachWindow window;
    for (const auto &[first, last] : arcs)
        for (int d = first;; d = (d + 1) % 360) {
            window.shoreHeights[std::size_t(d)] = 1;
            if (d == last)
                break;
        }
    return window;
}

} // namespace

Q_DECLARE_METATYPE(BeachWindow)

class PinnedCardTest : public QObject
{
    Q_OBJECT

  private slots:
    void openArcs_data()
    {
        QTest::addColumn<BeachWindow>("window");
        QTest::addColumn<QString>("text");
        QTest::newRow("one arc") << OpenFrom({{190, 300}}) << "open 190\u2013300\u00B0";
        QTest::newRow("across north, first")
            << OpenFrom({{40, 61}, {355, 20}}) << "open 355\u201320\u00B0, 40\u201361\u00B0";
        QTest::newRow("one degree")
            << OpenFrom({{45, 45}, {90, 100}}) << "open 45\u00B0, 90\u2013100\u00B0";
        QTest::newRow("from north") << OpenFrom({{0, 10}}) << "open 0\u201310\u00B0";
        QTest::newRow("to 359") << OpenFrom({{300, 359}}) << "open 300\u2013359\u00B0";
        QTest::newRow("all round") << OpenFrom({{0, 359}}) << "open all round";
        QTest::newRow("none") << BeachWindow{} << "no open direction";
    }
    void openArcs()
    {
        QFETCH(BeachWindow, window);
        QFETCH(QString, text);
        QCOMPARE(QString::fromStdString(OpenArcsText(window)), text);
    }

    // The card's disc in a chart of each size: at least 200 pixels across in the chart of a
    // 1280 x 800 window (715 x 800), and as large as fits in a smaller one, the card inside the
    // chart above the strip at its foot and no taller than half of it.
    void cardTakesAFairShare_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<int>("leastAcross");
        QTest::newRow("1280 x 800 window") << 715 << 800 << 200;
        QTest::newRow("1600 x 1000 window") << 1035 << 1000 << 2 * MaxPinnedRadius;
        QTest::newRow("window as it opens") << 280 << 639 << 150;
        QTest::newRow("narrow") << 200 << 639 << 80;
        QTest::newRow("low") << 715 << 500 << 100;
    }
    void cardTakesAFairShare()
    {
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(int, leastAcross);
        ChartForm form;
        const PixelBox area{0, 0, width, height};
        const PinnedPlace place = PlacePinnedDiagram(area);
        QVERIFY2(2 * place.radius >= leastAcross, qPrintable(QString::number(place.radius)));
        const PixelBox &card = place.card;
        QVERIFY(card.left >= area.left && card.right <= area.right);
        QVERIFY(card.top >= area.top && card.bottom <= area.bottom - ScaleBarStrip);
        const int above = area.bottom - ScaleBarStrip - area.top;
        QVERIFY(card.bottom - card.top <= above / 2);
        // The disc and its compass points inside the card, the figures' lines under them.
        QVERIFY(place.centre.x - place.radius > card.left);
        QVERIFY(place.centre.x + place.radius < card.right);
        QVERIFY(place.centre.y - place.radius > card.top);
        QVERIFY(place.centre.y + place.radius + CardLines * CardLineHeight < card.bottom);
        // As large as fits: one pixel more would be past the largest, the chart's width or half
        // its height.
        const int growth = 2;
        QVERIFY(place.radius == MaxPinnedRadius || card.left - growth < area.left + 8 ||
                card.bottom - card.top + growth > above / 2);
    }

    // Figures too wide for the card: the open arcs carried onto a second line after a comma,
    // anything still too wide cut short with an ellipsis; every line fits.
    void figuresFitTheCard()
    {
        ChartForm form;
        TCanvas &canvas = form.Canvas();
        canvas.Font = ChartTextFont;
        const std::vector<std::string> figures = {
            "Segment 12", "Faces 245.0\u00B0", "Shore height 1.25 m",
            "open 355\u201320\u00B0, 40\u201361\u00B0, 100\u2013120\u00B0, 200\u2013210\u00B0"};
        const int width = canvas.TextWidth("open 355\u201320\u00B0, 40\u201361\u00B0,");
        const std::vector<std::string> lines = CardText(canvas, figures, width);
        QCOMPARE(int(lines.size()), CardLines);
        QCOMPARE(lines[0], figures[0]);
        QCOMPARE(lines[3], std::string("open 355\u201320\u00B0, 40\u201361\u00B0,"));
        QVERIFY(QString::fromStdString(lines[4]).startsWith("100\u2013120\u00B0"));
        for (const std::string &line : lines)
            QVERIFY2(canvas.TextWidth(line) <= width, line.c_str());

        // Wide enough: as they are.
        QCOMPARE(CardText(canvas, figures, 2000), figures);
    }

    // The figures: the file's number of the segment, its bearing to a tenth of a degree and its
    // shore height to the centimetre, and its open arcs.
    void figureLines()
    {
        PinnedDiagram pinned;
        pinned.segment = 3;
        pinned.number = 1187;
        pinned.window = OpenFrom({{200, 280}});
        const std::vector<std::string> lines = PinnedFigureLines(pinned, 241.96, 0.866);
        const std::vector<std::string> expected = {
            "Segment 1187", "Faces 242.0\u00B0", "Shore height 0.87 m", "open 200\u2013280\u00B0"};
        QCOMPARE(lines, expected);
    }
};

QTEST_MAIN(PinnedCardTest)
#include "PinnedCardTest.moc"
