#include "BackgroundTask.h"
#include "FormWindow.h"
#include "TButton.h"
#include "TForm.h"

#include <QFrame>
#include <QPushButton>
#include <QThread>
#include <QtTest>

#include <atomic>
#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace {

// Work that goes on until it is cancelled, or gives up after a while so a broken cancel fails the
// test rather than hanging it.
void UntilCancelled(const BackgroundTask::Progress &progress, std::atomic<bool> &ended)
{
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!progress.Cancelled() && std::chrono::steady_clock::now() < giveUp)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    ended = true;
}

} // namespace

// Work on a thread of its own, and the panel that tells of it over a window.
class BackgroundWorkTest : public QObject
{
    Q_OBJECT

  private slots:
    // Reports and the end reach the interface thread, in the order the work made them, the end
    // once and last; a report in the same whole percent as the one before is left out.
    void reportsAndEndReachTheInterfaceThread()
    {
        const QThread *interface = QThread::currentThread();
        std::vector<std::pair<std::string, double>> reported;
        std::vector<const QThread *> threads;
        int finished = 0;
        std::atomic<const QThread *> workThread{nullptr};
        BackgroundTask task(
            [&workThread](const BackgroundTask::Progress &progress) {
                workThread = QThread::currentThread();
                for (int i = 0; i <= 200; ++i)
                    progress.Report("Reading", i / 200.0);
                progress.Report("Preparing", -1);
            },
            [&](const std::string &what, double fraction) {
                reported.emplace_back(what, fraction);
                threads.push_back(QThread::currentThread());
                QCOMPARE(finished, 0);
            },
            [&] {
                ++finished;
                threads.push_back(QThread::currentThread());
            });
        QTRY_COMPARE(finished, 1);
        QVERIFY(task.Finished());
        QVERIFY(!task.Cancelled());
        QVERIFY(workThread.load() != interface);
        for (const QThread *thread : threads)
            QCOMPARE(thread, interface);
        // Each whole percent from 0 to 100 once, then the next phase.
        QCOMPARE(reported.size(), std::size_t(102));
        QCOMPARE(reported.front(), std::make_pair(std::string("Reading"), 0.0));
        QCOMPARE(reported[100], std::make_pair(std::string("Reading"), 1.0));
        QCOMPARE(reported.back(), std::make_pair(std::string("Preparing"), -1.0));
        for (std::size_t i = 1; i <= 100; ++i)
            QVERIFY(reported[i].second > reported[i - 1].second);
        QTest::qWait(20);
        QCOMPARE(finished, 1);
    }

    // Cancelled, the work sees it and stops; no report is told after the cancel, the end is.
    void cancelStopsTheWork()
    {
        std::atomic<bool> ended{false};
        int reportsAfterCancel = 0;
        bool cancelled = false;
        int finished = 0;
        BackgroundTask *self = nullptr;
        BackgroundTask task(
            [&ended](const BackgroundTask::Progress &progress) {
                progress.Report("Reading", 0.5);
                UntilCancelled(progress, ended);
                progress.Report("Reading", 0.9);
            },
            [&](const std::string &, double) { reportsAfterCancel += cancelled ? 1 : 0; },
            [&] {
                ++finished;
                QVERIFY(self->Cancelled());
            });
        self = &task;
        task.Cancel();
        cancelled = true;
        QTRY_COMPARE(finished, 1);
        QVERIFY(ended);
        QCOMPARE(reportsAfterCancel, 0);
    }

    // A task that goes while its work runs stops the work and waits for it; nothing it would
    // have told comes after.
    void goingAwayEndsTheWorkFirst()
    {
        std::atomic<bool> ended{false};
        int told = 0;
        {
            BackgroundTask task(
                [&ended](const BackgroundTask::Progress &progress) {
                    UntilCancelled(progress, ended);
                    progress.Report("Reading", 1);
                },
                [&told](const std::string &, double) { ++told; }, [&told] { ++told; });
        }
        QVERIFY(ended);
        QTest::qWait(20);
        QCOMPARE(told, 0);
    }

    // The panel over the window: shown and updated where asked, whole on the surface, Cancel
    // and Esc tell the form while it shows, and Esc does nothing once it is hidden. It takes no
    // place in the tab order.
    void progressPanelCancels_data()
    {
        QTest::addColumn<bool>("byEscape");
        QTest::newRow("Cancel clicked") << false;
        QTest::newRow("Esc pressed") << true;
    }
    void progressPanelCancels()
    {
        QFETCH(bool, byEscape);
        TForm form;
        form.Width = 400;
        form.Height = 300;
        auto created = std::make_unique<TButton>(form);
        TButton *button = created.get();
        form.AddControl(std::move(created));
        button->SetBounds(10, 10, 80, 25);
        button->TabOrder = 0;
        int cancels = 0;
        form.OnProgressCancel = [&cancels] { ++cancels; };
        form.Show();
        QVERIFY(QTest::qWaitForWindowExposed(form.Window()));
        QVERIFY(!form.ProgressShown());

        form.ShowProgress("Reading world.geojson", 0.25, 5, 150);
        QVERIFY(form.ProgressShown());
        auto *panel = form.Window()->findChild<QFrame *>("ProgressPanel");
        QVERIFY(panel);
        QVERIFY2(form.Window()->rect().contains(panel->geometry()),
                 "the panel lies whole on the window");
        auto *cancel = panel->findChild<QPushButton *>();
        QVERIFY(cancel);
        QCOMPARE(cancel->text(), QString("Cancel"));
        QCOMPARE(cancel->focusPolicy(), Qt::NoFocus);

        if (byEscape)
            QTest::keyClick(button->Widget(), Qt::Key_Escape);
        else
            QTest::mouseClick(cancel, Qt::LeftButton);
        QCOMPARE(cancels, 1);

        form.HideProgress();
        QVERIFY(!form.ProgressShown());
        QTest::keyClick(button->Widget(), Qt::Key_Escape);
        QCOMPARE(cancels, 1);
    }
};

QTEST_MAIN(BackgroundWorkTest)
#include "BackgroundWorkTest.moc"
