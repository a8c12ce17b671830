// A slider's update dispatches the events waiting at its start, and a button click may be among
// them: the click's handler runs in the middle of the update, after the new arrow and before the
// water's edge. The window must end as it would had the click come before the move.
#include "../support/DifferingPixels.h"
#include "WindowFixture.h"

#include <QMouseEvent>

#include <QtTest>

#include <string>

namespace {

constexpr int Height = 20;
constexpr int StartDirection = 200;

// A click the user has made and the event loop has not yet dispatched.
void QueueClick(TButton *button)
{
    QWidget *widget = button->Widget();
    const QPointF at = widget->rect().center();
    const QPointF global = widget->mapToGlobal(at);
    QCoreApplication::postEvent(widget,
                                new QMouseEvent(QEvent::MouseButtonPress, at, global,
                                                Qt::LeftButton, Qt::LeftButton, Qt::NoModifier));
    QCoreApplication::postEvent(widget,
                                new QMouseEvent(QEvent::MouseButtonRelease, at, global,
                                                Qt::LeftButton, Qt::NoButton, Qt::NoModifier));
}

TButton *ButtonOf(const TForm1 &form, const QString &name)
{
    return name == "clear" ? form.ButtonClear : form.ButtonPlotBeachAngles;
}

// The window after a plot, the height slider at Height and the direction slider at
// StartDirection, each moved as the user moves it.
std::unique_ptr<TForm1> WindowWithAChart()
{
    auto form = BuildWindow();
    if (!ShowWindow(*form))
        return nullptr;
    form->ButtonPlotBeachAngles->Click();
    MoveSliderTo(form->TrackBarWaveHeight, Height);
    MoveSliderTo(form->TrackBarWindDirection, StartDirection);
    QCoreApplication::processEvents();
    return form;
}

} // namespace

class ClicksInsideUpdateTest : public QObject
{
    Q_OBJECT

  private slots:
    void clickLetInByAnUpdateRunsInsideIt_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("direction"); // where the key leaves the direction slider
        QTest::newRow("clear, Right") << "clear" << int(Qt::Key_Right) << StartDirection + 1;
        QTest::newRow("clear, Page Down") << "clear" << int(Qt::Key_PageDown) << StartDirection - 2;
        QTest::newRow("plot beach bearings, Right")
            << "plot" << int(Qt::Key_Right) << StartDirection + 1;
        QTest::newRow("plot beach bearings, End") << "plot" << int(Qt::Key_End) << 300;
    }
    void clickLetInByAnUpdateRunsInsideIt()
    {
        QFETCH(QString, button);
        QFETCH(int, key);
        QFETCH(int, direction);

        auto form = WindowWithAChart();
        QVERIFY(form);
        int clicks = 0;
        int clicksSeenByTheUpdate = -1;
        TButton *clicked = ButtonOf(*form, button);
        const TNotifyEvent clickHandler = clicked->OnClick;
        clicked->OnClick = [&](TObject *sender) {
            ++clicks;
            clickHandler(sender);
        };
        const TNotifyEvent directionHandler = form->TrackBarWindDirection->OnChange;
        form->TrackBarWindDirection->OnChange = [&](TObject *sender) {
            directionHandler(sender);
            if (clicksSeenByTheUpdate < 0)
                clicksSeenByTheUpdate = clicks;
        };

        QueueClick(clicked);
        QTest::keyClick(form->TrackBarWindDirection->Widget(), Qt::Key(key));
        QCOMPARE(clicksSeenByTheUpdate, 1); // the first update let the click in
        QCOMPARE(int(form->TrackBarWindDirection->Position), direction);
        const QImage nested = ChartOverNavy(*form);

        // A fresh window given the click first and the move after it, with no update between.
        auto fresh = WindowWithAChart();
        QVERIFY(fresh);
        ButtonOf(*fresh, button)->Click();
        MoveSliderTo(fresh->TrackBarWindDirection, direction);

        const QImage expected = ChartOverNavy(*fresh);
        QCOMPARE(nested.size(), expected.size());
        QCOMPARE(DifferingPixels(nested, expected), 0);
        QCOMPARE(std::string(form->EditBoxSwellDirection->Text), std::to_string(direction));
        QCOMPARE(std::string(form->EditBoxMaxAmp->Text), std::string(fresh->EditBoxMaxAmp->Text));
        QCOMPARE(std::string(form->EditBoxWaveHeight->Text), std::to_string(Height));
    }
};

QTEST_MAIN(ClicksInsideUpdateTest)
#include "ClicksInsideUpdateTest.moc"
