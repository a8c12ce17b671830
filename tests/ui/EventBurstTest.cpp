#include "CoastModel.h"
#include "TApplication.h"
#include "WindowFixture.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QtTest>

#include <algorithm>
#include <string>

namespace {

constexpr int BurstEvents = 10000; // key presses and releases, half on each slider

// Counts how deeply the sliders' handlers run inside one another.
struct NestingGauge
{
    int depth = 0;
    int deepest = 0;
    int runs = 0;

    void Wrap(TTrackBar *trackBar)
    {
        TNotifyEvent handler = trackBar->OnChange;
        trackBar->OnChange = [this, handler](TObject *sender) {
            ++runs;
            deepest = std::max(deepest, ++depth);
            handler(sender);
            --depth;
        };
    }
};

// Counts the key events the sliders have been given.
class KeyCounter : public QObject
{
  public:
    int delivered = 0;

  protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease)
            ++delivered;
        return false;
    }
};

// The keys the burst presses on a slider, in turn: the positions wander and meet both ends.
Qt::Key KeyOfTurn(int turn)
{
    static const Qt::Key keys[] = {Qt::Key_Right, Qt::Key_PageUp, Qt::Key_Left,     Qt::Key_Right,
                                   Qt::Key_End,   Qt::Key_Left,   Qt::Key_PageDown, Qt::Key_Home,
                                   Qt::Key_Right, Qt::Key_Right,  Qt::Key_PageUp};
    return keys[turn % std::size(keys)];
}

void PostKey(QWidget *widget, QEvent::Type type, Qt::Key key)
{
    QCoreApplication::postEvent(widget, new QKeyEvent(type, key, Qt::NoModifier));
}

} // namespace

class EventBurstTest : public QObject
{
    Q_OBJECT

  private slots:
    // Every handler lets waiting events in, and the queue is full of slider moves: the handlers
    // nest, but only so deep, and what is left on the surface is the picture of the last values.
    void burstOfSliderMovesEndsInThePictureOfTheLastValues()
    {
        auto form = BuildWindow();
        QVERIFY(ShowWindow(*form));
        QCoreApplication::processEvents();
        NestingGauge gauge;
        gauge.Wrap(form->TrackBarWindDirection);
        gauge.Wrap(form->TrackBarWaveHeight);
        KeyCounter counter;
        QWidget *sliders[] = {form->TrackBarWindDirection->Widget(),
                              form->TrackBarWaveHeight->Widget()};
        for (QWidget *slider : sliders)
            slider->installEventFilter(&counter);

        for (int turn = 0; turn < BurstEvents / 2; ++turn) {
            QWidget *slider = sliders[turn % 2];
            const Qt::Key key = KeyOfTurn(turn / 2);
            PostKey(slider, QEvent::KeyPress, key);
            PostKey(slider, QEvent::KeyRelease, key);
        }
        QTRY_COMPARE_WITH_TIMEOUT(counter.delivered, BurstEvents, 60000);
        QCoreApplication::processEvents();

        QCOMPARE(gauge.depth, 0);
        QCOMPARE(gauge.runs, BurstEvents); // a step and an end for each key
        QVERIFY2(gauge.deepest > 1, "the handlers never ran inside one another");
        QVERIFY2(gauge.deepest - 1 <= TApplication::MaxMessageDepth,
                 qPrintable(QString("handlers nested %1 deep").arg(gauge.deepest - 1)));

        const int direction = form->TrackBarWindDirection->Position;
        const int height = form->TrackBarWaveHeight->Position;
        QCOMPARE(SwellDirection, double(direction));
        QCOMPARE(SeaWaveHeight, double(height));
        const QImage afterBurst = ChartOverNavy(*form);
        const std::string maximumText = form->EditBoxMaxAmp->Text;
        QCOMPARE(std::string(form->EditBoxSwellDirection->Text), std::to_string(direction));
        QCOMPARE(std::string(form->EditBoxWaveHeight->Text), std::to_string(height));

        auto fresh = BuildWindow();
        QVERIFY(ShowWindow(*fresh));
        fresh->TrackBarWindDirection->Position = direction;
        fresh->TrackBarWaveHeight->Position = height;
        fresh->TrackBarWaveHeight->OnChange(fresh->TrackBarWaveHeight);
        fresh->TrackBarWindDirection->OnChange(fresh->TrackBarWindDirection);

        QCOMPARE(std::string(fresh->EditBoxMaxAmp->Text), maximumText);
        const QImage freshChart = ChartOverNavy(*fresh);
        QCOMPARE(afterBurst.size(), freshChart.size());
        int differing = 0;
        for (int y = 0; y < freshChart.height(); ++y)
            for (int x = 0; x < freshChart.width(); ++x)
                differing += afterBurst.pixel(x, y) != freshChart.pixel(x, y);
        QCOMPARE(differing, 0);
    }
};

QTEST_MAIN(EventBurstTest)
#include "EventBurstTest.moc"
