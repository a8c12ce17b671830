#include "../support/QuietShore.h"
#include "ChartDrawing.h"
#include "ClimateFile.h"
#include "ClimateRose.h"
#include "CoastChart.h"
#include "CoastExposure.h"
#include "CoastWindowFixture.h"
#include "ExposureLegend.h"
#include "FormSurface.h"
#include "FormWindow.h"
#include "HeightColour.h"
#include "NumberAsker.h"
#include "PinnedBeachDiagram.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <cmath>
#include <numbers>

namespace {

std::string TestClimate(const char *name)
{
    return std::string(SWELL_TEST_CLIMATES) + "/" + name;
}

// The climate's exposure on the coast worked out apart from the window, as the exposure command
// works it out.
CoastExposure ExposureApart(const std::string &coast, const std::string &climatePath, double above)
{
    CoastRun run;
    WaveClimate climate;
    std::string error;
    if (!ReadApart(ReadWhole(coast), run) || !ReadClimateFile(climatePath, climate, error))
        return {};
    return ExposureOf(run, climate, above);
}

// Segments whose point's pixel can show only their own colour: the hint names them there, and
// every segment with a point near theirs (whose round ends may overlap theirs) has their colour.
std::vector<int> SegmentsShownAtTheirPoints(const std::vector<double> &shares)
{
    const std::vector<CoastPoint> &points = ShownChart->points;
    std::vector<int> shown;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const CoastPoint at = points[i];
        const SegmentsUnder under = SegmentsAt(at.x, at.y);
        if (under.segment != int(i) || under.sharing != 1)
            continue;
        bool alone = true;
        for (std::size_t j = 0; j < points.size() && alone; ++j)
            alone = std::abs(points[j].x - at.x) > 8 || std::abs(points[j].y - at.y) > 8 ||
                    RatioColour(1.0, shares[j]) == RatioColour(1.0, shares[i]);
        if (alone)
            shown.push_back(int(i));
    }
    return shown;
}

} // namespace

// A wave climate opened over a coast in the window: the exposure view colours each beach by the
// share of the time it works, as the exposure command counts it; the swell view comes back as it
// was; a bad file changes nothing.
class ClimateWindowTest : public QObject
{
    Q_OBJECT

  private slots:
    void exposureViewColoursEachBeachByItsShare_data()
    {
        QTest::addColumn<QString>("climate");
        QTest::addColumn<double>("above");
        QTest::newRow("buoy record") << "historical-2015.txt" << 0.5;
        QTest::newRow("climate table") << "table.csv" << 0.3;
        QTest::newRow("realtime, a higher threshold") << "realtime.txt" << 1.0;
    }
    void exposureViewColoursEachBeachByItsShare()
    {
        QFETCH(QString, climate);
        QFETCH(double, above);
        const std::string coast = TestCoast("monterey-bay.geojson");
        const std::string path = TestClimate(qPrintable(climate));
        const CoastExposure apart = ExposureApart(coast, path, above);
        QVERIFY(!apart.segments.empty());

        const auto form = ShownWithCoast(coast, 3);
        QVERIFY(form);
        std::string error;
        QVERIFY2(form->Map->OpenClimate(path, above, error), error.c_str());
        QVERIFY(Form1->Map->ExposureShown());
        const WindowClimate *shown = Form1->Map->Climate();
        QVERIFY(shown != nullptr);
        QCOMPARE(shown->exposure.segments.size(), apart.segments.size());
        for (std::size_t i = 0; i < apart.segments.size(); ++i)
            QCOMPARE(shown->exposure.segments[i].shareAbove, apart.segments[i].shareAbove);

        int checked = 0;
        std::vector<double> shares;
        for (const SegmentExposure &segment : apart.segments)
            shares.push_back(segment.shareAbove);
        for (const int segment : SegmentsShownAtTheirPoints(shares)) {
            const CoastPoint at = ShownChart->points[std::size_t(segment)];
            const double share = apart.segments[std::size_t(segment)].shareAbove;
            QVERIFY2(ShowsAtItsPoint(ChartPixel(*form, QPoint(at.x, at.y)),
                                     AsQColor(RatioColour(1.0, share)), share > 0),
                     qPrintable(QString::number(segment)));
            ++checked;
        }
        QVERIFY2(checked > 20, qPrintable(QString::number(checked)));

        const QString hint = QString::fromStdString(
            form->HintAt(ShownChart->points[40].x, ShownChart->points[40].y));
        QVERIFY2(hint.contains("% of the time (shore height \u2265 ") && hint.contains(" records"),
                 qPrintable(hint));
    }

    // The climate opens on the coast the window has read and prepared: its file may be gone by
    // then. The exposure is the one worked out apart, number for number, and the shelter of the
    // climate's directions is kept for the window's swell view too.
    void climateOpensOnTheCoastAsShown_data()
    {
        QTest::addColumn<QString>("climate");
        QTest::addColumn<double>("above");
        QTest::addColumn<bool>("inBackground");
        QTest::newRow("buoy record, waited for") << "historical-2015.txt" << 0.5 << false;
        QTest::newRow("climate table, in the background") << "table.csv" << 0.3 << true;
        QTest::newRow("realtime, in the background") << "realtime.txt" << 1.0 << true;
    }
    void climateOpensOnTheCoastAsShown()
    {
        QFETCH(QString, climate);
        QFETCH(double, above);
        QFETCH(bool, inBackground);
        QTemporaryDir dir;
        const QString copy = dir.filePath("bay.geojson");
        QVERIFY(QFile::copy(QString::fromStdString(TestCoast("monterey-bay.geojson")), copy));
        const std::string path = TestClimate(qPrintable(climate));
        const CoastExposure apart = ExposureApart(copy.toStdString(), path, above);
        QVERIFY(!apart.segments.empty());
        const auto form = ShownWithCoast(copy.toStdString(), 3);
        QVERIFY(form);
        QVERIFY(QFile::remove(copy));

        if (inBackground) {
            form->Map->StartOpeningClimate(path, above);
            QTRY_VERIFY_WITH_TIMEOUT(Form1->Map->Climate() != nullptr && form->Map->OpeningsEnded(),
                                     60000);
        } else {
            std::string error;
            QVERIFY2(form->Map->OpenClimate(path, above, error), error.c_str());
        }
        QVERIFY(Form1->Map->ExposureShown());
        const CoastExposure &shown = Form1->Map->Climate()->exposure;
        QCOMPARE(shown.records, apart.records);
        QCOMPARE(shown.segments.size(), apart.segments.size());
        for (std::size_t i = 0; i < apart.segments.size(); ++i) {
            QCOMPARE(shown.segments[i].shareAbove, apart.segments[i].shareAbove);
            QCOMPARE(shown.segments[i].meanHeight, apart.segments[i].meanHeight);
            QCOMPARE(shown.segments[i].power, apart.segments[i].power);
            QCOMPARE(shown.segments[i].bestDirection, apart.segments[i].bestDirection);
        }
        for (const ClimateRecord &record : Form1->Map->Climate()->climate.records)
            QVERIFY2(Form1->Map->Coast()->shelter->Ready(record.direction),
                     qPrintable(QString::number(record.direction)));
    }

    // Another coast opened while a climate still opens on the one shown: the climate's work goes
    // on with the coast it started on until it notices, and nothing of it reaches the new coast.
    // A climate opened then is worked out on the new coast.
    void newCoastWhileTheClimateOpens_data()
    {
        QTest::addColumn<bool>("closeWindowCoast");
        QTest::newRow("another coast opened") << false;
        QTest::newRow("the coast closed, then another opened") << true;
    }
    void newCoastWhileTheClimateOpens()
    {
        QFETCH(bool, closeWindowCoast);
        const auto form = ShownWithCoast(TestCoast("monterey-bay.geojson"), 3);
        QVERIFY(form);
        const std::string path = TestClimate("historical-2015.txt");
        form->Map->StartOpeningClimate(path);
        QVERIFY(form->Map->OpeningClimate());
        if (closeWindowCoast)
            form->Map->Worked().Close();
        const std::string other = TestCoast("santa-barbara-channel.geojson");
        std::string error;
        QVERIFY2(form->Map->OpenCoast(ReadWhole(other), error), error.c_str());
        QVERIFY(!form->Map->OpeningClimate());
        QTRY_VERIFY_WITH_TIMEOUT(form->Map->OpeningsEnded(), 60000);
        QVERIFY(Form1->Map->Climate() == nullptr);
        QCOMPARE(Form1->Map->Coast()->coast.name, std::string("santa-barbara-channel.geojson"));

        QVERIFY2(form->Map->OpenClimate(path, 0.5, error), error.c_str());
        const CoastExposure apart = ExposureApart(other, path, 0.5);
        QCOMPARE(Form1->Map->Climate()->exposure.segments.size(), apart.segments.size());
        for (std::size_t i = 0; i < apart.segments.size(); ++i)
            QCOMPARE(Form1->Map->Climate()->exposure.segments[i].shareAbove,
                     apart.segments[i].shareAbove);
    }

    // The key in the strip at the chart's foot, beside the scale bar: its ramp runs from a share
    // of 0 at its left to 1 at its right in the shares' colours, all of it inside the chart and
    // clear of the bar, in the window as it opens as in a wide one, with a beach pinned; the swell
    // view gives its own key back, the chart as it was before the climate opened.
    void legendShowsTheRamp_data()
    {
        QTest::addColumn<QString>("coast");
        QTest::addColumn<QSize>("window");
        QTest::addColumn<bool>("fullTitle");
        QTest::addColumn<bool>("layoutsBar");
        QTest::newRow("Monterey, wide")
            << "monterey-bay.geojson" << QSize(1400, 900) << true << true;
        QTest::newRow("Santa Barbara, wide")
            << "santa-barbara-channel.geojson" << QSize(1400, 900) << true << true;
        QTest::newRow("Monterey, as it opens")
            << "monterey-bay.geojson" << QSize() << false << false;
        QTest::newRow("Santa Barbara, as it opens")
            << "santa-barbara-channel.geojson" << QSize() << false << false;
    }
    void legendShowsTheRamp()
    {
        QFETCH(QString, coast);
        QFETCH(QSize, window);
        QFETCH(bool, fullTitle);
        QFETCH(bool, layoutsBar);
        const auto form = ShownWithCoast(TestCoast(coast), 3);
        QVERIFY(form);
        if (window.isValid()) {
            form->Window()->resize(window);
            QTRY_VERIFY(ShownChart->area.right - ShownChart->area.left > 600);
        }
        const QImage swellView = ChartOverNavy(*form);
        std::string error;
        QVERIFY2(form->Map->OpenClimate(TestClimate("table.csv"), 0.3, error), error.c_str());
        QVERIFY(form->Map->Chart().Key());
        const KeyStrip strip = *form->Map->Chart().Key();
        const PixelBox &area = ShownChart->area;
        // A climate table does not say its unit: the threshold is in the table's own.
        QCOMPARE(strip.title, fullTitle ? "Time \u2265 0.3" : "\u2265 0.3");
        QCOMPARE(strip.scaleBar == ShownChart->scaleBar, layoutsBar);
        QVERIFY(strip.legend.top >= CoastBox(area).bottom);
        QVERIFY(strip.legend.right <= area.right - ChartMargin);
        // A pinned beach's diagram stands clear of the strip.
        QVERIFY(form->Map->PinBeach(40));
        // The bar, drawn where the layout starts it, ends before the key starts.
        QVERIFY(strip.scaleBar);
        const CoastPoint bar = ShownChart->scaleBarAt;
        QCOMPARE(ChartPixel(*form, QPoint(bar.x + strip.scaleBar->pixels, bar.y)), Qt::white);
        QCOMPARE(ChartPixel(*form, QPoint(bar.x + strip.scaleBar->pixels + 2, bar.y)), Navy);
        QVERIFY(ScaleBarRight(*form->Canvas, *strip.scaleBar, bar) < strip.legend.left);
        for (int column = 0; column < strip.rampColumns; column += 5)
            QCOMPARE(
                ChartPixel(*form, QPoint(strip.ramp.x + column, strip.ramp.y + RampHeight / 2)),
                AsQColor(RatioColour(1.0, RampShare(strip, column))));
        QCOMPARE(RampShare(strip, strip.rampColumns - 1), 1.0);

        form->Map->UnpinBeach();
        QVERIFY(form->Map->ShowExposure(false));
        QCOMPARE(ChartOverNavy(*form), swellView);
    }

    // The exposure view's key names the threshold in the climate's unit: metres for a buoy
    // record, and none for a climate table, whose heights are in the unit it was made in.
    void exposureKeyInTheClimatesUnit_data()
    {
        QTest::addColumn<QString>("climate");
        QTest::addColumn<QString>("title");
        QTest::newRow("buoy record") << "historical-2015.txt"
                                     << "Time \u2265 0.4 m";
        QTest::newRow("climate table") << "table.csv"
                                       << "Time \u2265 0.4";
    }
    void exposureKeyInTheClimatesUnit()
    {
        QFETCH(QString, climate);
        QFETCH(QString, title);
        const auto form = ShownWithCoast(TestCoast("monterey-bay.geojson"), 3);
        QVERIFY(form);
        form->Window()->resize(QSize(1400, 900));
        QTRY_VERIFY(ShownChart->area.right - ShownChart->area.left > 600);
        std::string error;
        QVERIFY2(form->Map->OpenClimate(TestClimate(qPrintable(climate)), 0.4, error),
                 error.c_str());
        QVERIFY(form->Map->ShowExposure(true));
        QVERIFY(form->Map->Chart().Key());
        QCOMPARE(QString::fromStdString(form->Map->Chart().Key()->title), title);
        QCOMPARE(form->Map->Chart().Key()->high, std::string("100%"));
        // The swell view's key again, its largest the largest shore height.
        QVERIFY(form->Map->ShowExposure(false));
        QCOMPARE(form->Map->Chart().Key()->title, std::string("Shore height"));
        QCOMPARE(form->Map->Chart().Key()->high,
                 KeyHeightText(ShownChart->coast->tables().maxShoreHeight));
    }

    // Ctrl+E switches to the swell view, which is the chart as it was before the climate opened,
    // and back.
    void switchingViewsRestoresTheSwellView()
    {
        const auto form = ShownWithCoast(TestCoast("monterey-bay.geojson"), 3);
        QVERIFY(form);
        const WindowLook before = WindowLook::Of(*form);
        std::string error;
        QVERIFY2(form->Map->OpenClimate(TestClimate("table.csv"), 0.3, error), error.c_str());
        const QImage exposure = ChartOverNavy(*form);
        QVERIFY(exposure != before.chart);

        QTest::keyClick(form->Surface(), Qt::Key_E, Qt::ControlModifier);
        QVERIFY(!Form1->Map->ExposureShown());
        CompareLooks(WindowLook::Of(*form), before);
        if (QTest::currentTestFailed())
            return;
        QTest::keyClick(form->Surface(), Qt::Key_E, Qt::ControlModifier);
        QVERIFY(Form1->Map->ExposureShown());
        QCOMPARE(ChartOverNavy(*form), exposure);
        // The sliders move the swell in the exposure view; the beaches keep their shares.
        MoveSliderTo(form->TrackBarWaveHeight, 8);
        QVERIFY(Form1->Map->ExposureShown());
        QCOMPARE(ChartOverNavy(*form), exposure);
    }

    // The chart's context menu has the two views, greyed out without a climate, the one shown
    // ticked; choosing the other shows it.
    void contextMenuSwitchesViews()
    {
        const auto form = ShownWithCoast(TestCoast("monterey-bay.geojson"), 3);
        QVERIFY(form);
        const QPoint inChart(ShownChart->area.left + 20, ShownChart->area.top + 20);
        struct Seen
        {
            QStringList texts;
            QList<bool> enabled, checked;
        };
        // Opens the menu, notes its entries and picks the one whose text starts with pick (or
        // none); the menu's own loop runs meanwhile.
        const auto openMenu = [&](const QString &pick) {
            Seen seen;
            QTimer::singleShot(0, [&] {
                auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
                if (!menu)
                    return;
                QAction *chosen = nullptr;
                for (QAction *action : menu->actions()) {
                    if (action->isSeparator())
                        continue;
                    seen.texts << action->text();
                    seen.enabled << action->isEnabled();
                    seen.checked << action->isChecked();
                    if (!pick.isEmpty() && action->text().startsWith(pick))
                        chosen = action;
                }
                if (chosen)
                    menu->setActiveAction(chosen);
                QTest::keyClick(menu, chosen ? Qt::Key_Return : Qt::Key_Escape);
            });
            QContextMenuEvent event(QContextMenuEvent::Mouse, inChart,
                                    form->Surface()->mapToGlobal(inChart));
            QApplication::sendEvent(form->Surface(), &event);
            return seen;
        };

        const Seen without = openMenu({});
        QCOMPARE(without.texts.size(), 5);
        QVERIFY(without.texts[0].startsWith("Swell view") && !without.enabled[0]);
        QVERIFY(without.texts[1].startsWith("Exposure view") && !without.enabled[1]);

        std::string error;
        QVERIFY2(form->Map->OpenClimate(TestClimate("table.csv"), 0.3, error), error.c_str());
        const QImage exposure = ChartOverNavy(*form);
        const Seen with = openMenu("Swell view");
        QCOMPARE(with.enabled, (QList<bool>{true, true, true, true, true}));
        QCOMPARE(with.checked.mid(0, 2), (QList<bool>{false, true}));
        QVERIFY(!Form1->Map->ExposureShown());
        openMenu("Exposure view");
        QVERIFY(Form1->Map->ExposureShown());
        QCOMPARE(ChartOverNavy(*form), exposure);
    }

    // The threshold asked for from the menu's entry: the exposure worked out again from it, as
    // the exposure command counts from it; a cancelled question changes nothing.
    void thresholdFromTheMenu()
    {
        const std::string coast = TestCoast("monterey-bay.geojson");
        const auto form = ShownWithCoast(coast, 3);
        QVERIFY(form);
        std::string error;
        QVERIFY2(form->Map->OpenClimate(TestClimate("table.csv"), 0.5, error), error.c_str());
        const WindowClimate *before = Form1->Map->Climate();
        std::optional<double> answer;
        double asked = -1;
        SetNumberAsker([&](const NumberQuestion &question) {
            asked = question.value;
            return answer;
        });
        form->Map->AskForExposureThreshold();
        QCOMPARE(asked, 0.5);
        QVERIFY(Form1->Map->Climate() == before && !form->Map->OpeningClimate());

        answer = 1.5;
        form->Map->AskForExposureThreshold();
        QTRY_VERIFY_WITH_TIMEOUT(Form1->Map->Climate() != before && !form->Map->OpeningClimate(),
                                 60000);
        SetNumberAsker({});
        QCOMPARE(Form1->Map->Climate()->above, 1.5);
        const CoastExposure apart = ExposureApart(coast, TestClimate("table.csv"), 1.5);
        QCOMPARE(Form1->Map->Climate()->exposure.segments.size(), apart.segments.size());
        for (std::size_t i = 0; i < apart.segments.size(); ++i)
            QCOMPARE(Form1->Map->Climate()->exposure.segments[i].shareAbove,
                     apart.segments[i].shareAbove);
    }

    void badClimateLeavesTheWindowAsItWas_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QString>("says");
        QTest::newRow("no such file") << "missing.txt" << QByteArray() << "missing.txt";
        QTest::newRow("no direction column")
            << "historical-1985.txt" << QByteArray() << "historical-1985.txt";
        QTest::newRow("not a climate")
            << "coast.csv" << QByteArray("id,wkt\n1,\"LINESTRING (0 0, 1 1)\"\n") << "coast.csv";
        QTest::newRow("every record missing") << "empty.txt"
                                              << QByteArray("#YY  MM DD hh mm WVHT   DPD MWD\n"
                                                            "#yr  mo dy hr mn    m   sec degT\n"
                                                            "2015 01 01 00 50 99.00 99.00 999\n")
                                              << "empty.txt";
    }
    void badClimateLeavesTheWindowAsItWas()
    {
        QFETCH(QString, file);
        QFETCH(QByteArray, text);
        QFETCH(QString, says);
        QTemporaryDir dir;
        std::string path = TestClimate(qPrintable(file));
        if (!text.isEmpty() || file == "missing.txt") {
            path = dir.filePath(file).toStdString();
            if (!text.isEmpty()) {
                QFile out(QString::fromStdString(path));
                QVERIFY(out.open(QIODevice::WriteOnly));
                out.write(text);
            }
        }
        const auto form = ShownWithCoast(TestCoast("monterey-bay.geojson"), 3);
        QVERIFY(form);
        // A climate open already stays too.
        std::string error;
        QVERIFY2(form->Map->OpenClimate(TestClimate("table.csv"), 0.3, error), error.c_str());
        const WindowLook before = WindowLook::Of(*form);
        const WindowClimate *climate = Form1->Map->Climate();

        QVERIFY(!form->Map->OpenClimate(path, 0.5, error));
        QVERIFY2(Utf8(error).contains(says) && error.find('\n') == std::string::npos,
                 error.c_str());
        CompareLooks(WindowLook::Of(*form), before);
        QVERIFY(Form1->Map->Climate() == climate);
        QVERIFY(Form1->Map->ExposureShown());
    }

    // Without a coast from a file there are no beaches to rate: the built-in coast stays.
    void builtInCoastTakesNoClimate()
    {
        auto form = BuildWindow();
        QVERIFY(ShowWindow(*form));
        const QImage before = ChartOverNavy(*form);
        std::string error;
        QVERIFY(!form->Map->OpenClimate(TestClimate("table.csv"), 0.5, error));
        QVERIFY2(error.find("needs a coast read from a file") != std::string::npos, error.c_str());
        QVERIFY(Form1->Map->Climate() == nullptr);
        QCOMPARE(ChartOverNavy(*form), before);
    }

    // Dropped on the window, a climate opens behind the progress panel and the window answers
    // meanwhile; Cancel leaves it as it was.
    void droppedClimateOpensInTheBackground()
    {
        const auto form = ShownWithCoast(TestCoast("monterey-bay.geojson"), 3);
        QVERIFY(form);
        form->FileDropped(TestClimate("historical-2015.txt"));
        QVERIFY(form->ProgressShown() || Form1->Map->Climate() != nullptr);
        QTRY_VERIFY_WITH_TIMEOUT(Form1->Map->Climate() != nullptr, 60000);
        QVERIFY(!form->ProgressShown());
        QVERIFY(Form1->Map->ExposureShown());

        const auto other = ShownWithCoast(TestCoast("monterey-bay.geojson"), 3);
        QVERIFY(other);
        const WindowLook otherBefore = WindowLook::Of(*other);
        other->Map->StartOpeningClimate(TestClimate("table.csv"));
        other->Map->CancelOpeningClimate();
        QTRY_VERIFY_WITH_TIMEOUT(other->Map->OpeningsEnded(), 60000);
        QVERIFY(Form1->Map->Climate() == nullptr);
        CompareLooks(WindowLook::Of(*other), otherBefore);
    }

    // The pinned beach's diagram has the climate's rose behind its window: out toward the
    // direction the climate's time mostly comes from, its colour.
    void pinnedDiagramShowsTheRose()
    {
        const auto form = ShownWithCoast(TestCoast("monterey-bay.geojson"), 3);
        QVERIFY(form);
        MoveSliderTo(form->TrackBarWaveHeight, 0);
        QVERIFY(form->Map->PinBeach(40));
        const QImage withoutClimate = ChartOverNavy(*form);
        std::string error;
        QVERIFY2(form->Map->OpenClimate(TestClimate("table.csv"), 0.3, error), error.c_str());
        QVERIFY(form->Map->ShowExposure(false));

        const ClimateRose &rose = Form1->Map->Climate()->rose;
        const auto largest = std::max_element(rose.begin(), rose.end());
        const double direction = double(largest - rose.begin()) * 360.0 / RoseSectors;
        const PinnedPlace place = PlacePinnedDiagram(ShownChart->area);
        const CoastPoint centre = place.centre;
        const int ring = place.radius - 6;
        // Halfway out, just off the sector's middle (the middle itself may carry the fuchsia
        // swell line or the bearing's tick).
        const QColor rosePixel = ChartPixel(*form, Toward(centre, direction + 3, ring / 2.0));
        QCOMPARE(rosePixel, AsQColor(0x704828));
        QVERIFY(ChartOverNavy(*form) != withoutClimate);
    }
};

QTEST_MAIN(ClimateWindowTest)
#include "ClimateWindowTest.moc"
