#include "CoastChart.h"
#include "CoastModel.h"
#include "WindowFixture.h"

#include <QtTest>

#include <string>

namespace {

// What each handler leaves that no other handler does.
struct Effects
{
    QString directionText;
    QString heightText;
    bool arrowDrawn;
    bool coastPlotted;
    bool anythingDrawn;
};

Effects EffectsOn(const TForm1 &form)
{
    const QImage chart = ChartOverNavy(form);
    return {QString::fromStdString(form.EditBoxSwellDirection->Text),
            QString::fromStdString(form.EditBoxWaveHeight->Text), chart.pixelColor(Hub) == White,
            chart.pixelColor(BeachLineOfSegment4) == Yellow, !ChartIsEmpty(form)};
}

} // namespace

class HandlerWiringTest : public QObject
{
    Q_OBJECT

  private slots:
    // Each control is worked through its own widget, as the user would; the effect shows which
    // handler the event reached.
    void eachControlReachesItsOwnHandler_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<bool>("plotFirst"); // so that the clear button has something to wipe
        QTest::addColumn<QString>("directionText");
        QTest::addColumn<QString>("heightText");
        QTest::addColumn<bool>("arrowDrawn");
        QTest::addColumn<bool>("coastPlotted");
        QTest::addColumn<bool>("anythingDrawn");

        // clang-format off
        QTest::newRow("direction slider") << "TrackBarWindDirection" << false << "186" << "" << true << false << true;
        QTest::newRow("height slider") << "TrackBarWaveHeight" << false << "" << "1" << false << false << true;
        QTest::newRow("plot button") << "ButtonPlotBeachAngles" << false << "" << "" << false << true << true;
        QTest::newRow("clear button") << "ButtonClear" << true << "" << "" << false << false << false;
        // clang-format on
    }
    void eachControlReachesItsOwnHandler()
    {
        QFETCH(QString, control);
        QFETCH(bool, plotFirst);
        QFETCH(QString, directionText);
        QFETCH(QString, heightText);
        QFETCH(bool, arrowDrawn);
        QFETCH(bool, coastPlotted);
        QFETCH(bool, anythingDrawn);

        auto form = BuildWindow();
        QVERIFY(ShowWindow(*form));
        if (plotFirst)
            PlotBeachAngles();
        QWidget *widget = form->FindAnyControl(control.toStdString())->Widget();
        if (control.startsWith("TrackBar"))
            QTest::keyClick(widget, Qt::Key_Right);
        else
            QTest::mouseClick(widget, Qt::LeftButton);

        const Effects effects = EffectsOn(*form);
        QCOMPARE(effects.directionText, directionText);
        QCOMPARE(effects.heightText, heightText);
        QCOMPARE(effects.arrowDrawn, arrowDrawn);
        QCOMPARE(effects.coastPlotted, coastPlotted);
        QCOMPARE(effects.anythingDrawn, anythingDrawn);
    }

    void showingTheWindowFillsTheCoast()
    {
        auto form = BuildWindow();
        QCOMPARE(BeachPoints[4], (CoastPoint{0, 0}));
        QVERIFY(ShowWindow(*form));
        QCOMPARE(BeachPoints[4], (CoastPoint{114, 50}));
    }
};

QTEST_MAIN(HandlerWiringTest)
#include "HandlerWiringTest.moc"
