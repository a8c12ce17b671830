// The keys in the strip at the chart's foot: the swell view's ramp of shore heights from 0 to the
// largest, in the colours the water's edge takes, following the swell; and the exposure view's
// key, titled in the climate's unit.
#include "../support/LinesCoast.h"
#include "ChartForm.h"
#include "ClimateText.h"
#include "HeightColour.h"
#include "LayeredChart.h"
#include "NumberText.h"

#include <QtTest>

#include <memory>

namespace {

// A shore of alternate short stretches running north, the sea to the west.
LoadedCoast Shore(double largest)
{
    LoadedCoast coast = ZigzagCoast();
    for (std::size_t i = 0; i < coast.size(); ++i)
        coast.shoreHeights[i] = largest * double(i % 4) / 3;
    coast.maxShoreHeight = largest;
    return coast;
}

std::unique_ptr<LayeredChart> Drawn(ChartForm &form, const LoadedCoast &coast, PixelBox area)
{
    form.Form().Width = area.right;
    form.Form().Height = area.bottom;
    auto chart =
        std::make_unique<LayeredChart>(form.Canvas(), [&form](bool) { form.Form().Wipe(); });
    chart->Show(std::make_unique<ChartedCoast>(ChartedFileCoast(coast)), FitCoast, area);
    chart->Repaint(ChartChange::Whole);
    chart->Repaint(ChartChange::Swell);
    chart->Repaint(ChartChange::Colours);
    return chart;
}

// The ramp's columns read back from the drawing, against the colour the water's edge takes at
// the height each column stands for.
void CompareRamp(const QImage &drawing, const KeyStrip &key, double largest)
{
    QVERIFY(key.rampColumns > 1);
    for (int column = 0; column < key.rampColumns; ++column) {
        const double height = largest * (double(column) / (key.rampColumns - 1));
        const QPoint at(key.ramp.x + column, key.ramp.y + RampHeight / 2);
        QVERIFY2(drawing.pixel(at) == Pixel(TColor(RatioColour(largest, height))),
                 qPrintable(QString("column %1 of %2 at %3").arg(column).arg(largest).arg(height)));
    }
}

} // namespace

class ChartKeyTest : public QObject
{
    Q_OBJECT

  private slots:
    // The swell view's key runs from 0 to the coast's largest shore height, written to the
    // centimetre with the edit boxes' separator, in the colours of the water's edge; a narrow
    // chart drops the title before the bar; the key lies in the strip, inside the chart.
    void swellKeyIsTheRamp_data()
    {
        QTest::addColumn<double>("largest");
        QTest::addColumn<int>("width");
        QTest::addColumn<char>("separator");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("high");
        QTest::newRow("4 m, wide") << 4.0 << 700 << '.' << "Shore height"
                                   << "4.00 m";
        QTest::newRow("under a metre") << 0.86685517009 << 700 << '.' << "Shore height"
                                       << "0.87 m";
        QTest::newRow("a comma") << 12.499 << 700 << ',' << "Shore height"
                                 << "12,50 m";
        QTest::newRow("narrow") << 2.0 << 200 << '.' << ""
                                << "2.00 m";
    }
    void swellKeyIsTheRamp()
    {
        QFETCH(double, largest);
        QFETCH(int, width);
        QFETCH(char, separator);
        QFETCH(QString, title);
        QFETCH(QString, high);
        const char kept = DecimalSeparator;
        DecimalSeparator = separator;
        ChartForm form;
        const PixelBox area{0, 0, width, 600};
        const auto chart = Drawn(form, Shore(largest), area);
        DecimalSeparator = kept;

        const KeyStrip *key = chart->Key();
        QVERIFY(key);
        QCOMPARE(QString::fromStdString(key->title), title);
        QCOMPARE(QString::fromStdString(key->low), QString("0"));
        QCOMPARE(QString::fromStdString(key->high), high);
        QVERIFY(key->legend.top >= area.bottom - ScaleBarStrip);
        QVERIFY(key->legend.left >= area.left && key->legend.right <= area.right);
        CompareRamp(form.OnBackground(), *key, largest);
    }

    // A new swell with another largest height draws the key again, in its colours and with its
    // label.
    void swellKeyFollowsTheSwell()
    {
        ChartForm form;
        LoadedCoast coast = Shore(3);
        const auto chart = Drawn(form, coast, {0, 0, 700, 600});
        const KeyStrip before = *chart->Key();
        QCOMPARE(before.high, std::string("3.00 m"));

        for (std::size_t i = 0; i < coast.size(); ++i)
            coast.shoreHeights[i] *= 0.25;
        coast.maxShoreHeight = 0.75;
        chart->Repaint(ChartChange::Colours);
        QCOMPARE(chart->Key()->high, std::string("0.75 m"));
        QCOMPARE(chart->Key()->largest, 0.75);
        CompareRamp(form.OnBackground(), *chart->Key(), 0.75);

        coast.maxShoreHeight = 0; // no swell reaches the coast: the ramp is black throughout
        std::fill(coast.shoreHeights.begin(), coast.shoreHeights.end(), 0.0);
        chart->Repaint(ChartChange::Overlays);
        QCOMPARE(chart->Key()->high, std::string("0.00 m"));
        CompareRamp(form.OnBackground(), *chart->Key(), 0);
    }

    // The exposure view's key names the threshold in the unit of the climate's heights: metres
    // for a buoy record, none a table gives (its own unit); and back in the swell view, the
    // swell's key.
    void exposureKeyIsInTheClimatesUnit_data()
    {
        QTest::addColumn<QByteArray>("climate");
        QTest::addColumn<QString>("title");
        QTest::newRow("buoy record")
            << QByteArray("#YY MM DD hh mm MWD DPD WVHT\n2015 01 02 03 04 250 11.5 1.75\n")
            << "Time \u2265 0.5 m";
        QTest::newRow("climate table")
            << QByteArray("direction,height,frequency\n250,1.75,10\n") << "Time \u2265 0.5";
    }
    void exposureKeyIsInTheClimatesUnit()
    {
        QFETCH(QByteArray, climate);
        QFETCH(QString, title);
        WaveClimate read;
        std::string error;
        QVERIFY2(ReadClimateText("climate", climate.toStdString(), read, error), error.c_str());

        ChartForm form;
        const LoadedCoast coast = Shore(2);
        const auto chart = Drawn(form, coast, {0, 0, 700, 600});
        std::vector<double> shares(coast.size());
        for (std::size_t i = 0; i < shares.size(); ++i)
            shares[i] = double(i) / double(shares.size() - 1);
        chart->ColourByExposure(shares, "0.5", HeightUnitOf(read));
        chart->Repaint(ChartChange::Colours);
        QCOMPARE(QString::fromStdString(chart->Key()->title), title);
        QCOMPARE(chart->Key()->low, std::string("0%"));
        QCOMPARE(chart->Key()->high, std::string("100%"));
        CompareRamp(form.OnBackground(), *chart->Key(), 1.0);

        chart->ColourBySwell();
        chart->Repaint(ChartChange::Colours);
        QCOMPARE(chart->Key()->title, std::string("Shore height"));
        QCOMPARE(chart->Key()->high, std::string("2.00 m"));
    }

    // The built-in coast keeps its chart: no key in its strip.
    void builtInCoastHasNoKey()
    {
        ChartForm form;
        LayeredChart chart(form.Canvas(), [&form](bool) { form.Form().Wipe(); });
        chart.Show(std::make_unique<ChartedCoast>(BuiltInChartedCoast()), FitCoast,
                   {0, 0, 700, 600});
        chart.Repaint(ChartChange::Whole);
        chart.Repaint(ChartChange::Colours);
        QVERIFY(chart.Key() == nullptr);
    }
};

QTEST_MAIN(ChartKeyTest)
#include "ChartKeyTest.moc"
