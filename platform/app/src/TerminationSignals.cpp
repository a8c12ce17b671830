#include "TerminationSignals.h"

#include <QCoreApplication>
#include <QPointer>
#include <QSocketNotifier>

#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// A signal handler may only do async-signal-safe work: it writes one byte into a socket pair
// whose other end the event loop watches.
int signalPipe[2] = {-1, -1};
std::function<void()> closeAction;
QPointer<QSocketNotifier> notifier; // goes with the Qt application object that owns it

void OnSignal(int)
{
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = ::write(signalPipe[0], &byte, 1);
}

void Drain(int fd)
{
    char bytes[16];
    [[maybe_unused]] const ssize_t read = ::read(fd, bytes, sizeof bytes);
}

} // namespace

void CloseOnTerminationSignals(std::function<void()> close)
{
    closeAction = std::move(close);
    if (notifier || !QCoreApplication::instance())
        return;
    if (signalPipe[0] < 0 &&
        ::socketpair(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0, signalPipe) != 0)
        return; // without the pipe the signals keep their default action
    notifier =
        new QSocketNotifier(signalPipe[1], QSocketNotifier::Read, QCoreApplication::instance());
    QObject::connect(notifier, &QSocketNotifier::activated, [] {
        Drain(signalPipe[1]);
        if (closeAction)
            closeAction();
    });

    struct sigaction action = {};
    action.sa_handler = OnSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int signal : {SIGTERM, SIGINT, SIGHUP})
        ::sigaction(signal, &action, nullptr);
}
