#include "ParallelInOrder.h"

#include <QTest>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <set>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

// Texts made on many threads and taken on the calling one in order: each made once, taken in
// order as soon as the ones before are, the texts waiting held to the window, the threads at work
// together, and a failure on any thread brought home.
class ParallelInOrderTest : public QObject
{
    Q_OBJECT

  private slots:
    void everyTextOnceInOrder_data();
    void everyTextOnceInOrder();
    void threadsWorkTogether_data();
    void threadsWorkTogether();
    void failureIsThrownOnTheCallingThread_data();
    void failureIsThrownOnTheCallingThread();
};

void ParallelInOrderTest::everyTextOnceInOrder_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("threads");
    QTest::addColumn<int>("ahead");
    // How far past the text being taken one is begun, at most: the window of texts made and not
    // yet taken.
    QTest::addColumn<int>("lead");

    QTest::newRow("nothing to do") << 0 << 3 << 4 << 0;
    QTest::newRow("one thread, each taken as soon as made") << 50 << 1 << 4 << 0;
    QTest::newRow("two threads, window of 2") << 200 << 2 << 2 << 2;
    QTest::newRow("three threads, window of 12") << 360 << 3 << 12 << 12;
    QTest::newRow("window below the threads taken as one a thread") << 100 << 3 << 1 << 3;
    QTest::newRow("more threads than texts") << 5 << 1024 << 8 << 4;
    QTest::newRow("threads 0 taken as 1") << 7 << 0 << 4 << 0;
}

void ParallelInOrderTest::everyTextOnceInOrder()
{
    QFETCH(int, count);
    QFETCH(int, threads);
    QFETCH(int, ahead);
    QFETCH(int, lead);

    const std::thread::id caller = std::this_thread::get_id();
    std::vector<std::atomic<int>> made(static_cast<std::size_t>(count));
    std::atomic<int> takesBegun{0};
    std::atomic<int> mostAhead{0};
    std::vector<std::size_t> taken;
    std::string joined;
    bool elsewhere = false;
    ParallelInOrder(
        count, threads, ahead,
        [&](std::size_t index, std::string &text) {
            if (!text.empty())
                text = "not empty";
            ++made[index];
            const int ahead = int(index) - takesBegun;
            int most = mostAhead.load();
            while (ahead > most && !mostAhead.compare_exchange_weak(most, ahead)) {
            }
            // Later texts are quicker, so that with several threads they are done out of order.
            if (index % 3 == 0)
                std::this_thread::sleep_for(std::chrono::microseconds(200));
            text += std::to_string(index) + ';';
        },
        [&](std::size_t index, const std::string &text) {
            ++takesBegun;
            elsewhere = elsewhere || std::this_thread::get_id() != caller;
            taken.push_back(index);
            joined += text;
        });

    QVERIFY(!elsewhere);
    QCOMPARE(int(taken.size()), count);
    std::string expected;
    for (int i = 0; i < count; ++i) {
        QCOMPARE(taken[std::size_t(i)], std::size_t(i));
        QVERIFY2(
            made[std::size_t(i)] == 1,
            qPrintable(QString("text %1 made %2 times").arg(i).arg(made[std::size_t(i)].load())));
        expected += std::to_string(i) + ';';
    }
    QCOMPARE(joined, expected);
    QVERIFY2(mostAhead <= lead, qPrintable(QString::number(mostAhead)));
}

void ParallelInOrderTest::threadsWorkTogether_data()
{
    QTest::addColumn<int>("threads");
    QTest::newRow("two") << 2;
    QTest::newRow("three") << 3;
}

// Each text waits until as many threads as asked for have made one: they can only all get there
// if they run at once. The wait is long for a busy machine and never taken in full.
void ParallelInOrderTest::threadsWorkTogether()
{
    QFETCH(int, threads);

    std::mutex lock;
    std::condition_variable arrived;
    std::set<std::thread::id> working;
    std::atomic<bool> gaveUp{false};
    ParallelInOrder(
        40, threads, 2 * threads,
        [&](std::size_t, std::string &) {
            std::unique_lock held(lock);
            working.insert(std::this_thread::get_id());
            arrived.notify_all();
            if (!arrived.wait_for(held, std::chrono::seconds(30),
                                  [&] { return int(working.size()) >= threads; }))
                gaveUp = true;
        },
        [](std::size_t, const std::string &) {});
    QVERIFY(!gaveUp);
    QCOMPARE(int(working.size()), threads);
}

void ParallelInOrderTest::failureIsThrownOnTheCallingThread_data()
{
    QTest::addColumn<int>("threads");
    QTest::addColumn<bool>("inTake"); // the failure in taking a text, or in making one
    QTest::newRow("making, one thread") << 1 << false;
    QTest::newRow("making, three threads") << 3 << false;
    QTest::newRow("taking, one thread") << 1 << true;
    QTest::newRow("taking, three threads") << 3 << true;
}

void ParallelInOrderTest::failureIsThrownOnTheCallingThread()
{
    QFETCH(int, threads);
    QFETCH(bool, inTake);

    std::size_t lastTaken = 0;
    try {
        ParallelInOrder(
            1000, threads, 8,
            [&](std::size_t index, std::string &text) {
                if (!inTake && index == 500)
                    throw std::runtime_error("no memory for row 500");
                text = std::to_string(index);
            },
            [&](std::size_t index, const std::string &) {
                if (inTake && index == 500)
                    throw std::runtime_error("no room for row 500");
                lastTaken = index;
            });
        QFAIL("the failure was not thrown");
    } catch (const std::runtime_error &error) {
        QCOMPARE(QString(error.what()),
                 QString(inTake ? "no room for row 500" : "no memory for row 500"));
    }
    // Nothing after the failed text is taken; alone, or failing to take, every one before it is.
    if (inTake || threads == 1)
        QCOMPARE(lastTaken, std::size_t(499));
    else
        QVERIFY(lastTaken <= 499);
}

QTEST_GUILESS_MAIN(ParallelInOrderTest)
#include "ParallelInOrderTest.moc"
