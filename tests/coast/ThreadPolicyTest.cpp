#include "ThreadPolicy.h"

#include <QTest>

#include <sys/resource.h>
#include <unistd.h>

#include <cerrno>
#include <thread>

// Every core for work the user waits on, all but one for work ahead, and work ahead below the
// program's other threads.
class ThreadPolicyTest : public QObject
{
    Q_OBJECT

    // The nice value of the thread with this id; errno tells a failure from -1.
    static int NiceOf(pid_t thread)
    {
        errno = 0;
        const int nice = getpriority(PRIO_PROCESS, static_cast<id_t>(thread));
        return errno == 0 ? nice : -100;
    }

  private slots:
    void workAheadLeavesACoreToTheWindow()
    {
        const int cores = static_cast<int>(std::thread::hardware_concurrency());
        const int waited = ThreadsForWaitedWork();
        const int ahead = ThreadsForWorkAhead();
        QVERIFY(waited >= 1);
        QVERIFY(ahead >= 1);
        // The system cannot always tell how many cores it has: then one thread for each.
        QCOMPARE(waited, cores > 0 ? cores : 1);
        QCOMPARE(ahead, waited > 1 ? waited - 1 : 1);
    }

    // Lowered, a thread goes below the one that started it, which keeps its own priority.
    void lowerThreadPriorityLowersTheCallingThreadAlone()
    {
        const int callerBefore = NiceOf(gettid());
        QVERIFY(callerBefore != -100);
        int before = -100, after = -100;
        std::thread worker([&] {
            before = NiceOf(gettid());
            LowerThreadPriority();
            after = NiceOf(gettid());
        });
        worker.join();
        QCOMPARE(before, callerBefore);
        // A run niced to the lowest already has nowhere lower to go.
        QVERIFY2(after > before || (before == 19 && after == 19),
                 qPrintable(QString("%1 then %2").arg(before).arg(after)));
        QCOMPARE(NiceOf(gettid()), callerBefore);
    }
};

QTEST_GUILESS_MAIN(ThreadPolicyTest)
#include "ThreadPolicyTest.moc"
