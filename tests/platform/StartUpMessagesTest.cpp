// What Qt says while the window system opens is held back and passed on afterwards; Qt's own
// threads may be speaking at the same time.
#include "StartUpMessages.h"

#include <QtTest>

#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

namespace {

constexpr int Speakers = 3;
constexpr int Rounds = 200;

std::atomic<int> passedOn{0};

// Stands for the handler that was in force before the guard: it counts what reaches it.
void CountingHandler(QtMsgType, const QMessageLogContext &, const QString &text)
{
    if (text == QLatin1String("speaking"))
        ++passedOn;
}

} // namespace

class StartUpMessagesTest : public QObject
{
    Q_OBJECT

  private slots:
    // Threads already talking when the guard is put in place and taken away: every message
    // reaches the handler before it, once, whether it came before, during or after the guard.
    void messagesFromOtherThreadsAllArriveOnce()
    {
        const QtMessageHandler testHandler = qInstallMessageHandler(CountingHandler);
        std::atomic<int> spoken{0};
        for (int round = 0; round < Rounds; ++round) {
            passedOn = 0;
            spoken = 0;
            std::atomic<bool> stop{false};
            std::vector<std::thread> speakers;
            for (int i = 0; i < Speakers; ++i)
                speakers.emplace_back([&] {
                    while (!stop) {
                        qInfo("speaking");
                        ++spoken;
                    }
                });
            std::this_thread::sleep_for(std::chrono::microseconds(200));
            {
                const StartUpMessages guard("test", {});
                std::this_thread::sleep_for(std::chrono::microseconds(500));
            }
            std::this_thread::sleep_for(std::chrono::microseconds(200));
            stop = true;
            for (std::thread &speaker : speakers)
                speaker.join();
            if (passedOn != spoken)
                break;
        }
        qInstallMessageHandler(testHandler);
        QCOMPARE(passedOn.load(), spoken.load());
    }
};

QTEST_GUILESS_MAIN(StartUpMessagesTest)
#include "StartUpMessagesTest.moc"
