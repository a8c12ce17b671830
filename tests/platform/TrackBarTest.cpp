/*
 * Drives a TTrackBar through its Qt slider with key, mouse and wheel events and records Position
 * at each OnChange. The expected lists rest on one rule: a user's move reports each step, then the
 * last value once more when the move ends. An arrow key that cannot move the thumb any further
 * still reports both, while a wheel at an end of the range reports nothing, and so do changes made
 * by code. Before each test init builds a new form with the range 180 to 300 and Position 185,
 * from which most expected numbers are counted.
 */
#include "FormSurface.h"
#include "FormWindow.h"
#include "TForm.h"
#include "TTrackBar.h"

#include <QScrollArea>
#include <QScrollBar>
#include <QSlider>
#include <QStyleOptionSlider>
#include <QtTest>

#include <vector>

namespace {

// The mouse position over the middle of the slider's thumb.
QPoint ThumbCentre(QSlider *slider)
{
    // Filled by hand because QSlider's own initStyleOption is protected. The style places the
    // thumb from these values, so they must match the slider's.
    QStyleOptionSlider option;
    option.initFrom(slider);
    option.orientation = slider->orientation();
    option.minimum = slider->minimum();
    option.maximum = slider->maximum();
    option.sliderPosition = slider->sliderPosition();
    option.sliderValue = slider->value();
    option.singleStep = slider->singleStep();
    option.pageStep = slider->pageStep();
    option.tickPosition = slider->tickPosition();
    option.tickInterval = slider->tickInterval();
    // Right for a horizontal slider laid out left to right and not inverted; Qt sets this to true
    // for a plain vertical one.
    option.upsideDown = false;
    option.subControls = QStyle::SC_All;
    return slider->style()
        ->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, slider)
        .center();
}

void SendMouse(QWidget *widget, QEvent::Type type, QPoint at, Qt::MouseButton button,
               Qt::MouseButtons buttons)
{
    // button is the one that changed and buttons those held after the event: a press passes left
    // and left, a move none and left, a release left and none. sendEvent delivers at once, so the
    // reports are in before this returns.
    QMouseEvent event(type, at, widget->mapToGlobal(at), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

void SendKey(QWidget *widget, QEvent::Type type, int key, bool autoRepeat)
{
    // Built here for the auto-repeat flag, which QTest's key functions do not let a test set.
    QKeyEvent event(type, key, Qt::NoModifier, QString(), autoRepeat);
    QApplication::sendEvent(widget, &event);
}

} // namespace

class TrackBarTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<TForm> form;
    TTrackBar *trackBar = nullptr;
    std::vector<int> changes; // Position as each OnChange saw it

    QSlider *Slider() const { return static_cast<QSlider *>(trackBar->Widget()); }

  private slots:
    void init()
    {
        form = std::make_unique<TForm>();
        auto created = std::make_unique<TTrackBar>(*form);
        trackBar = created.get();
        form->AddControl(std::move(created));
        trackBar->SetBounds(10, 10, 273, 45);
        trackBar->Min = 180;
        trackBar->Max = 300;
        trackBar->Position = 185;
        trackBar->TabOrder = 0;
        // The list is emptied and the handler attached after the range is set, so each test starts
        // with no reports.
        changes.clear();
        trackBar->OnChange = [this](TObject *sender) {
            QCOMPARE(sender, static_cast<TObject *>(trackBar));
            changes.push_back(trackBar->Position);
        };
        form->Show();
        QVERIFY(QTest::qWaitForWindowExposed(form->Window()));
    }
    void cleanup() { form.reset(); }

    void hasLineStepOnePageStepTwoAndTicksBelow()
    {
        QCOMPARE(Slider()->orientation(), Qt::Horizontal);
        QCOMPARE(Slider()->singleStep(), 1);
        QCOMPARE(Slider()->pageStep(), 2);
        QCOMPARE(Slider()->tickPosition(), QSlider::TicksBelow);
        QCOMPARE(Slider()->tickInterval(), 1);
        QCOMPARE(Slider()->style()->pixelMetric(QStyle::PM_SliderLength, nullptr, Slider()), 20);
    }

    void programmaticChangesRaiseNothing()
    {
        trackBar->Position = 250;
        // Raising Min above 250 carries Position up to 260, and Max 270 then leaves it there.
        trackBar->Min = 260;
        trackBar->Max = 270;
        // Gives a queued report the chance to arrive before the list is checked.
        QCoreApplication::processEvents();
        QCOMPARE(trackBar->Position, 260);
        QVERIFY(changes.empty());
    }

    // The window's handlers set a new range while the window is open: the slider must look as
    // one made with that range, say nothing, and step within it.
    void rangeSetWhileShownLaysOutAnew_data()
    {
        QTest::addColumn<int>("min");
        QTest::addColumn<int>("max");
        QTest::addColumn<int>("position");
        QTest::newRow("negative Min") << -15 << 105 << 40;
        QTest::newRow("below the old range") << 20 << 140 << 140;
        QTest::newRow("inside the old range") << 200 << 220 << 200;
        // Min becomes 350 while Max is still 300, so Min is above Max for a moment, yet both must
        // end as set.
        QTest::newRow("above the old range") << 350 << 500 << 420;
    }
    void rangeSetWhileShownLaysOutAnew()
    {
        QFETCH(int, min);
        QFETCH(int, max);
        QFETCH(int, position);
        // A focus frame would show in the picture, so the focus is cleared here and on the slider
        // compared with it.
        Slider()->clearFocus();
        const QImage before = Slider()->grab().toImage();
        trackBar->Min = min;
        trackBar->Max = max;
        trackBar->Position = position;
        QCoreApplication::processEvents();
        QCOMPARE(int(trackBar->Min), min);
        QCOMPARE(int(trackBar->Max), max);
        QCOMPARE(int(trackBar->Position), position);
        QVERIFY(changes.empty());
        const QImage shown = Slider()->grab().toImage();
        // Proves that the picture followed the new range and is not the one from before.
        QVERIFY(shown != before);

        // A slider given this range before its window opened.
        TForm other;
        auto created = std::make_unique<TTrackBar>(other);
        TTrackBar *fresh = created.get();
        other.AddControl(std::move(created));
        fresh->SetBounds(10, 10, 273, 45);
        fresh->Min = min;
        fresh->Max = max;
        fresh->Position = position;
        other.Show();
        QVERIFY(QTest::qWaitForWindowExposed(other.Window()));
        fresh->Widget()->clearFocus();
        QCOMPARE(shown, fresh->Widget()->grab().toImage());

        // Keys step within the new range.
        QTest::keyClick(Slider(), Qt::Key_Home);
        QCOMPARE(int(trackBar->Position), min);
        QTest::keyClick(Slider(), Qt::Key_Left);
        QCOMPARE(int(trackBar->Position), min);
        QTest::keyClick(Slider(), Qt::Key_PageUp);
        QCOMPARE(int(trackBar->Position), min + 2);
        QTest::keyClick(Slider(), Qt::Key_End);
        QCOMPARE(int(trackBar->Position), max);
        QTest::keyClick(Slider(), Qt::Key_Right);
        QCOMPARE(int(trackBar->Position), max);
        // Five key clicks give two reports each, one at the press and one at the release, even
        // where the thumb cannot move. For the range -15 to 105 that is -15 four times, -13 twice
        // and 105 four times.
        QCOMPARE(changes,
                 (std::vector<int>{min, min, min, min, min + 2, min + 2, max, max, max, max}));
    }

    void keyPressGivesStepThenEnd_data()
    {
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("position");
        QTest::newRow("Right") << 185 << int(Qt::Key_Right) << 186;
        QTest::newRow("Left") << 185 << int(Qt::Key_Left) << 184;
        QTest::newRow("Page Up") << 185 << int(Qt::Key_PageUp) << 187;
        QTest::newRow("Page Down") << 185 << int(Qt::Key_PageDown) << 183;
        QTest::newRow("Home") << 185 << int(Qt::Key_Home) << 180;
        QTest::newRow("End") << 185 << int(Qt::Key_End) << 300;
        QTest::newRow("Right at Max") << 300 << int(Qt::Key_Right) << 300;
        QTest::newRow("Left at Min") << 180 << int(Qt::Key_Left) << 180;
    }
    void keyPressGivesStepThenEnd()
    {
        QFETCH(int, start);
        QFETCH(int, key);
        QFETCH(int, position);
        trackBar->Position = start;
        QTest::keyPress(Slider(), Qt::Key(key));
        // Checked between press and release: the step is reported at the press, the end of the
        // move at the release.
        QCOMPARE(changes, std::vector<int>{position});
        QTest::keyRelease(Slider(), Qt::Key(key));
        QCOMPARE(changes, (std::vector<int>{position, position}));
    }

    // A slider round the compass: the arrow and page keys step past an end round to the other;
    // a key that stays within the range steps as on any slider, and Home and End stop at the ends.
    void wrappingSliderStepsRound_data()
    {
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("position");
        QTest::newRow("Right at Max") << 359 << int(Qt::Key_Right) << 0;
        QTest::newRow("Up at Max") << 359 << int(Qt::Key_Up) << 0;
        QTest::newRow("Left at Min") << 0 << int(Qt::Key_Left) << 359;
        QTest::newRow("Down at Min") << 0 << int(Qt::Key_Down) << 359;
        // The page step of 2 is counted round 360 positions and not cut short at an end: 358 + 2
        // gives 360, which is 0; 359 + 2 gives 361, which is 1; 0 - 2 gives 358.
        QTest::newRow("Page Up a step short of Max") << 358 << int(Qt::Key_PageUp) << 0;
        QTest::newRow("Page Up at Max") << 359 << int(Qt::Key_PageUp) << 1;
        QTest::newRow("Page Down at Min") << 0 << int(Qt::Key_PageDown) << 358;
        QTest::newRow("Right inside") << 100 << int(Qt::Key_Right) << 101;
        QTest::newRow("Left inside") << 100 << int(Qt::Key_Left) << 99;
        // End must not be taken for a step past Max, nor Home for one below Min.
        QTest::newRow("End at Max") << 359 << int(Qt::Key_End) << 359;
        QTest::newRow("Home at Min") << 0 << int(Qt::Key_Home) << 0;
    }
    void wrappingSliderStepsRound()
    {
        QFETCH(int, start);
        QFETCH(int, key);
        QFETCH(int, position);
        trackBar->Min = 0;
        trackBar->Max = 359;
        trackBar->Wraps = true;
        trackBar->Position = start;
        QTest::keyPress(Slider(), Qt::Key(key));
        QTest::keyRelease(Slider(), Qt::Key(key));
        QCOMPARE(trackBar->Position, position);
        // The step, and the end of the move.
        QCOMPARE(changes, (std::vector<int>{position, position}));
    }

    void sliderWrapsOnlyWhenAsked()
    {
        // Wraps is off unless set, so Right at 300 stays there instead of going to 180.
        QVERIFY(!trackBar->Wraps);
        trackBar->Position = 300;
        QTest::keyClick(Slider(), Qt::Key_Right);
        QCOMPARE(trackBar->Position, 300);
    }

    void heldKeyStepsForEachRepeatAndEndsOnce()
    {
        // A held key is played as pairs of release and press marked as repeats, then the real
        // release. The presses give 186, 187 and 188; the marked releases must not end the move,
        // so only the last event adds the second 188.
        SendKey(Slider(), QEvent::KeyPress, Qt::Key_Right, false);
        SendKey(Slider(), QEvent::KeyRelease, Qt::Key_Right, true);
        SendKey(Slider(), QEvent::KeyPress, Qt::Key_Right, true);
        SendKey(Slider(), QEvent::KeyRelease, Qt::Key_Right, true);
        SendKey(Slider(), QEvent::KeyPress, Qt::Key_Right, true);
        SendKey(Slider(), QEvent::KeyRelease, Qt::Key_Right, false);
        QCOMPARE(changes, (std::vector<int>{186, 187, 188, 188}));
    }

    void otherKeysRaiseNothing()
    {
        QTest::keyClick(Slider(), Qt::Key_A);
        QCOMPARE(changes, std::vector<int>{});
    }

    void dragGivesStepsThenOneEnd()
    {
        // A press on the thumb grabs it; one beside it would page, as in
        // trackClickPagesTowardsThePointer.
        QPoint at = ThumbCentre(Slider());
        SendMouse(Slider(), QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
        QVERIFY(Slider()->isSliderDown());
        QVERIFY(changes.empty());

        // Built from the slider's own values, as how many of them nine pixels cover depends on the
        // style. An entry is added only when the value changed, so a move that stays put must
        // report nothing.
        std::vector<int> expected;
        for (int move = 0; move < 6; ++move) {
            at += QPoint(move == 3 ? 0 : 9, 0); // one move that goes nowhere
            const int before = Slider()->value();
            SendMouse(Slider(), QEvent::MouseMove, at, Qt::NoButton, Qt::LeftButton);
            if (Slider()->value() != before)
                expected.push_back(Slider()->value());
            QCOMPARE(changes, expected);
        }
        // Makes sure the drag really moved, as five of the six moves go right. It also keeps
        // back() below from reading an empty vector.
        QVERIFY(expected.size() >= 4);
        SendMouse(Slider(), QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
        expected.push_back(expected.back());
        QCOMPARE(changes, expected);
        QVERIFY(changes.back() > 185);
    }

    void trackClickPagesTowardsThePointer()
    {
        // This point lies on the track, so the press moves one page step, 185 to 187. Qt repeats
        // the paging while the button is held, but on a timer, which cannot fire here as no events
        // are processed before the release.
        const QPoint right = ThumbCentre(Slider()) + QPoint(100, 0);
        SendMouse(Slider(), QEvent::MouseButtonPress, right, Qt::LeftButton, Qt::LeftButton);
        QCOMPARE(changes, std::vector<int>{187});
        SendMouse(Slider(), QEvent::MouseButtonRelease, right, Qt::LeftButton, Qt::NoButton);
        QCOMPARE(changes, (std::vector<int>{187, 187}));
    }

    void wheelStepGivesStepThenEnd()
    {
        const QPoint at = ThumbCentre(Slider());
        // An angle of 120 is one notch of a common wheel. How far that moves depends on Qt's
        // scroll lines setting, so the test asks only for a rise. Both reports come from this one
        // event, as a wheel has no release.
        QWheelEvent wheel(at, Slider()->mapToGlobal(at), QPoint(), QPoint(0, 120), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(Slider(), &wheel);
        QCOMPARE(int(changes.size()), 2);
        QVERIFY(changes[0] > 185);
        QCOMPARE(changes[1], changes[0]);
        QCOMPARE(changes[0], int(trackBar->Position));
    }

    // Qt starts a move for a wheel at an end of the range, then ignores the wheel: the slider
    // must neither report that move nor pass the wheel on to scroll the window.
    void wheelAtAnEndChangesNothing_data()
    {
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("delta");
        QTest::addColumn<bool>("scrolling"); // the window smaller than its controls
        QTest::newRow("up at Max") << 300 << 120 << false;
        QTest::newRow("down at Min") << 180 << -120 << false;
        QTest::newRow("down at Min in a scrolling window") << 180 << -120 << true;
        QTest::newRow("up at Max in a scrolling window") << 300 << 120 << true;
    }
    void wheelAtAnEndChangesNothing()
    {
        QFETCH(int, start);
        QFETCH(int, delta);
        QFETCH(bool, scrolling);
        QScrollArea *scrollArea = nullptr;
        if (scrolling) {
            // Smaller than the track bar, 273 by 45 at (10, 10), so the form has to scroll.
            form->Window()->resize(150, 40);
            scrollArea = form->Window()->findChild<QScrollArea *>();
            QVERIFY(scrollArea);
            // Half way down, so a wheel either way would move it.
            QScrollBar *bar = scrollArea->verticalScrollBar();
            // With a maximum of 2 or more, half of it lies strictly between the ends.
            QVERIFY(bar->maximum() > 1);
            bar->setValue(bar->maximum() / 2);
        }
        const int scrolledTo = scrollArea ? scrollArea->verticalScrollBar()->value() : 0;
        trackBar->Position = start;

        const QPoint at = ThumbCentre(Slider());
        QWheelEvent wheel(at, Slider()->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(Slider(), &wheel);

        QCOMPARE(changes, std::vector<int>{});
        QCOMPARE(int(trackBar->Position), start);
        if (scrollArea)
            QCOMPARE(scrollArea->verticalScrollBar()->value(), scrolledTo);

        // The next wheel the other way is a move as any other.
        QWheelEvent back(at, Slider()->mapToGlobal(at), QPoint(), QPoint(0, -delta), Qt::NoButton,
                         Qt::NoModifier, Qt::NoScrollPhase, false);
        // Shows that ignoring the first wheel left nothing behind that would swallow the next step
        // or its end.
        QApplication::sendEvent(Slider(), &back);
        QCOMPARE(int(changes.size()), 2);
        QVERIFY(changes[0] != start);
        QCOMPARE(changes[1], changes[0]);
    }

    void handlerThatProcessesEventsSeesEachStepOnce()
    {
        // A handler may dispatch pending events, as the window's update does.
        trackBar->OnChange = [this](TObject *) {
            // Recorded before the events are dispatched, so a report raised again from inside the
            // handler would show as an extra entry.
            changes.push_back(trackBar->Position);
            QCoreApplication::processEvents();
        };
        QTest::keyPress(Slider(), Qt::Key_Right);
        QTest::keyRelease(Slider(), Qt::Key_Right);
        QCOMPARE(changes, (std::vector<int>{186, 186}));
    }
};

QTEST_MAIN(TrackBarTest)
#include "TrackBarTest.moc"
