#include "CoastChart.h"
#include "FormSurface.h"
#include "NumberText.h"
#include "SegmentHint.h"
#include "WindowFixture.h"

#include <QAccessible>
#include <QHelpEvent>
#include <QToolTip>
#include <QtTest>

namespace {

// Rests the mouse pointer at a client point as far as the window is concerned: Qt's tooltip
// event, as it sends one once the pointer has stood still.
void RestPointerAt(TForm1 &form, QPoint at)
{
    FormSurface *surface = form.Surface();
    QHelpEvent event(QEvent::ToolTip, at, surface->mapToGlobal(at));
    QApplication::sendEvent(surface, &event);
}

QString Utf8(const std::string &text)
{
    return QString::fromUtf8(text.c_str());
}

} // namespace

// Reading a beach: which segment lies under the pointer, what its hint says, and what the chart
// tells a screen reader.
class ShoreHintTest : public QObject
{
    Q_OBJECT

  private slots:
    void cleanup()
    {
        QToolTip::hideText();
        DecimalSeparator = '.';
    }

    void segmentUnderThePointer_data()
    {
        QTest::addColumn<QPoint>("at");
        QTest::addColumn<int>("segment");
        QTest::newRow("middle of segment 0") << SegmentMiddle(0) << 0;
        QTest::newRow("middle of segment 4") << SegmentMiddle(4) << 4;
        QTest::newRow("middle of segment 19") << SegmentMiddle(19) << 19;
        QTest::newRow("middle of the last") << SegmentMiddle(30) << 30;
        // Segment 4 runs from (114, 70) to (172, 160): 3 pixels off its line is still on its
        // 5-pixel stroke's reach, 6 pixels is clear of it.
        QTest::newRow("3 pixels beside segment 4") << SegmentMiddle(4) + QPoint(3, 0) << 4;
        QTest::newRow("6 pixels beside segment 4") << SegmentMiddle(4) + QPoint(6, -2) << -1;
        // A shared vertex: the later segment is drawn over the earlier one there.
        QTest::newRow("vertex 12") << QPoint(240, 285) << 12;
        QTest::newRow("the sea") << QPoint(100, 400) << -1;
        QTest::newRow("the compass hub") << Hub << -1;
        QTest::newRow("the top-left corner") << QPoint(0, 0) << -1;
    }
    void segmentUnderThePointer()
    {
        QFETCH(QPoint, at);
        QFETCH(int, segment);
        auto form = BuildWindow();
        QVERIFY(ShowWindow(*form));
        QCOMPARE(SegmentAt(at.x(), at.y()), segment);
    }

    // Segment 19 runs from (281, 426) to (283, 456) in the table, faces 266.19 degrees and at
    // swell 270, sea height 30, takes the largest shore height, the one the edit box shows.
    void hintOverAKnownSegment()
    {
        auto form = BuildWindow();
        QVERIFY(ShowWindow(*form));
        MoveSliderTo(form->TrackBarWaveHeight, 30);
        MoveSliderTo(form->TrackBarWindDirection, 270);
        const QString maximum = QString::fromStdString(form->EditBoxMaxAmp->Text);
        QVERIFY2(maximum.startsWith("14.966"), qPrintable(maximum));

        RestPointerAt(*form, SegmentMiddle(19));
        QTRY_VERIFY(QToolTip::isVisible());
        QCOMPARE(QToolTip::text(), "Segment 19\nAt 282, 461 on the chart\nBeach faces 266.2" +
                                       Utf8("\u00B0") + "\nShore height " + maximum);
    }

    void noHintOffTheCoast()
    {
        auto form = BuildWindow();
        QVERIFY(ShowWindow(*form));
        RestPointerAt(*form, SegmentMiddle(19));
        QTRY_VERIFY(QToolTip::isVisible());
        RestPointerAt(*form, QPoint(100, 400));
        QTRY_VERIFY(!QToolTip::isVisible());
    }

    void hintText_data()
    {
        QTest::addColumn<double>("lon");
        QTest::addColumn<double>("lat");
        QTest::addColumn<double>("sheltered");
        QTest::addColumn<char>("separator");
        QTest::addColumn<QString>("text");
        QTest::newRow("open beach, west and north")
            << -5.543214 << 50.123456 << 0.0 << '.'
            << "Segment 7\nAt 50.12346° N, 5.54321° W\nBeach faces 266.2°\nShore height "
               "4.5";
        QTest::newRow("sheltered, east and south")
            << 151.2 << -33.85 << 1.0 << '.'
            << "Segment 7\nAt 33.85° S, 151.2° E\nBeach faces 266.2°\nShore height 4.5\n"
               "Sheltered";
        QTest::newRow("partly sheltered, comma separator")
            << 0.5 << 0.25 << 0.375 << ','
            << "Segment 7\nAt 0,25° N, 0,5° E\nBeach faces 266,2°\nShore height 4,5\n"
               "Sheltered from 38% of the swell";
    }
    void hintText()
    {
        QFETCH(double, lon);
        QFETCH(double, lat);
        QFETCH(double, sheltered);
        QFETCH(char, separator);
        QFETCH(QString, text);
        DecimalSeparator = separator;
        SegmentFacts facts;
        facts.segment = 7;
        facts.chartPoint = {1, 2};
        facts.position = LonLat{lon, lat};
        facts.bearing = 266.18592516570965;
        facts.shoreHeight = 4.5;
        facts.sheltered = sheltered;
        QCOMPARE(Utf8(SegmentHintText(facts)), text);
    }

    // The chart names its coast and its largest shore height, as they are when it is read.
    void accessibleDescription()
    {
        auto form = BuildWindow();
        QVERIFY(ShowWindow(*form));
        QAccessibleInterface *chart = QAccessible::queryAccessibleInterface(form->Surface());
        QVERIFY(chart);
        QCOMPARE(chart->text(QAccessible::Description),
                 "Chart of the built-in coast, 31 beach segments; largest shore height 0");

        MoveSliderTo(form->TrackBarWaveHeight, 30);
        MoveSliderTo(form->TrackBarWindDirection, 270);
        const QString described = chart->text(QAccessible::Description);
        QVERIFY2(described.endsWith("largest shore height " +
                                    QString::fromStdString(form->EditBoxMaxAmp->Text)),
                 qPrintable(described));
    }
};

QTEST_MAIN(ShoreHintTest)
#include "ShoreHintTest.moc"
