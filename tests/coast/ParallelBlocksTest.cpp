#include "ParallelBlocks.h"

#include <QTest>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <set>
#include <stdexcept>
#include <thread>
#include <vector>

// The blocks shelter and fetch share out among threads: every index worked once, the threads
// really at work together, progress told on the calling thread only, and a failure brought home.
class ParallelBlocksTest : public QObject
{
    Q_OBJECT

  private slots:
    void everyIndexOnce_data();
    void everyIndexOnce();
    void threadsWorkTogether_data();
    void threadsWorkTogether();
    void progressOnTheCallingThread();
    void failureIsThrownOnTheCallingThread_data();
    void failureIsThrownOnTheCallingThread();
};

void ParallelBlocksTest::everyIndexOnce_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("threads");
    QTest::addColumn<int>("block");
    QTest::addColumn<int>("calls"); // how many blocks there are

    QTest::newRow("nothing to do") << 0 << 4 << 8 << 0;
    QTest::newRow("one thread") << 1000 << 1 << 64 << 16;
    QTest::newRow("two threads, last block short") << 1000 << 2 << 64 << 16;
    QTest::newRow("three threads, blocks of 7") << 1001 << 3 << 7 << 143;
    QTest::newRow("fewer indices than a block") << 5 << 2 << 64 << 1;
    QTest::newRow("more threads than indices") << 10 << 1024 << 1 << 10;
    QTest::newRow("block 0 taken as 1") << 5 << 2 << 0 << 5;
    QTest::newRow("threads 0 taken as 1") << 9 << 0 << 2 << 5;
}

void ParallelBlocksTest::everyIndexOnce()
{
    QFETCH(int, count);
    QFETCH(int, threads);
    QFETCH(int, block);
    QFETCH(int, calls);

    std::vector<std::atomic<int>> seen(static_cast<std::size_t>(count));
    std::atomic<int> made{0};
    std::atomic<bool> misshapen{false};
    ParallelBlocks(count, threads, block, [&](std::size_t begin, std::size_t end) {
        ++made;
        // Every block but the last is whole; none is empty.
        const std::size_t whole = std::max(block, 1);
        if (begin >= end || end > seen.size() || begin % whole != 0 ||
            (end - begin != whole && end != seen.size()))
            misshapen = true;
        for (std::size_t i = begin; i < end && i < seen.size(); ++i)
            ++seen[i];
    });
    QVERIFY(!misshapen);
    QCOMPARE(made.load(), calls);
    for (int i = 0; i < count; ++i)
        QVERIFY2(seen[i] == 1, qPrintable(QString("index %1 seen %2 times").arg(i).arg(seen[i])));
}

void ParallelBlocksTest::threadsWorkTogether_data()
{
    QTest::addColumn<int>("threads");
    QTest::addColumn<int>("blocks");
    QTest::addColumn<int>("together"); // how many threads must be at work at once

    QTest::newRow("two") << 2 << 40 << 2;
    QTest::newRow("three") << 3 << 40 << 3;
    QTest::newRow("more threads than blocks") << 16 << 4 << 4;
}

// Each block waits until the number of threads asked for have taken one: they can only all get
// there if they run at once. The wait is long for a busy machine and never taken in full.
void ParallelBlocksTest::threadsWorkTogether()
{
    QFETCH(int, threads);
    QFETCH(int, blocks);
    QFETCH(int, together);

    std::mutex lock;
    std::condition_variable arrived;
    std::set<std::thread::id> working;
    std::atomic<bool> gaveUp{false};
    ParallelBlocks(blocks, threads, 1, [&](std::size_t, std::size_t) {
        std::unique_lock held(lock);
        working.insert(std::this_thread::get_id());
        arrived.notify_all();
        if (!arrived.wait_for(held, std::chrono::seconds(30),
                              [&] { return int(working.size()) >= together; }))
            gaveUp = true;
    });
    QVERIFY(!gaveUp);
    QCOMPARE(int(working.size()), together);
}

void ParallelBlocksTest::progressOnTheCallingThread()
{
    const std::thread::id caller = std::this_thread::get_id();
    std::vector<std::size_t> told;
    bool elsewhere = false;
    ParallelBlocks(
        5000, 3, 10, [](std::size_t, std::size_t) { std::this_thread::yield(); },
        [&](std::size_t done) {
            elsewhere = elsewhere || std::this_thread::get_id() != caller;
            told.push_back(done);
        });
    QVERIFY(!elsewhere);
    QVERIFY(!told.empty());
    for (std::size_t k = 0; k < told.size(); ++k) {
        QVERIFY(told[k] >= 10 && told[k] <= 5000);
        if (k > 0)
            QVERIFY(told[k] > told[k - 1]);
    }
}

void ParallelBlocksTest::failureIsThrownOnTheCallingThread_data()
{
    QTest::addColumn<int>("threads");
    QTest::newRow("one thread") << 1;
    QTest::newRow("three threads") << 3;
}

void ParallelBlocksTest::failureIsThrownOnTheCallingThread()
{
    QFETCH(int, threads);

    std::atomic<int> afterwards{0};
    std::atomic<bool> failedYet{false};
    try {
        ParallelBlocks(1000, threads, 10, [&](std::size_t begin, std::size_t) {
            if (failedYet)
                ++afterwards;
            if (begin == 500) {
                failedYet = true;
                throw std::runtime_error("no memory for segment 500");
            }
        });
        QFAIL("the failure was not thrown");
    } catch (const std::runtime_error &error) {
        QCOMPARE(QString(error.what()), QString("no memory for segment 500"));
    }
    // Alone, the thread hands itself no more blocks. With others, how many they take while the
    // failure is on its way depends on the machine.
    if (threads == 1)
        QCOMPARE(afterwards.load(), 0);
}

QTEST_GUILESS_MAIN(ParallelBlocksTest)
#include "ParallelBlocksTest.moc"
