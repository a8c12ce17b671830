#include "StartUpMessages.h"

#include "PlatformLog.h"

#include <cstdlib>
#include <mutex>

namespace {

// Qt may log from its own threads (the X event reader, D-Bus) while the guard is put in place and
// taken away: which guard is active, and its list, are reached only under this lock.
std::mutex lock;
StartUpMessages *active = nullptr;
// The handler in force before the guard, for a message that reaches Receive just as the guard goes.
QtMessageHandler before = nullptr;

void PassOn(QtMessageHandler handler, QtMsgType type, const QMessageLogContext &context,
            const QString &text)
{
    if (handler)
        handler(type, context, text);
    else
        WritePlatformLine(qFormatLogMessage(type, context, text));
}

} // namespace

StartUpMessages::StartUpMessages(std::string programName, std::function<std::string()> whyFailed)
    : programName(std::move(programName)), whyFailed(std::move(whyFailed))
{
    // Active before it is installed: a message from another thread may arrive the moment it is.
    std::lock_guard<std::mutex> guard(lock);
    active = this;
    previous = qInstallMessageHandler(Receive);
    before = previous;
}

StartUpMessages::~StartUpMessages()
{
    qInstallMessageHandler(previous);
    std::vector<Held> messages;
    {
        std::lock_guard<std::mutex> guard(lock);
        active = nullptr;
        messages.swap(held);
    }
    for (const Held &message : messages) {
        const QMessageLogContext context(nullptr, 0, nullptr, message.category.c_str());
        PassOn(previous, message.type, context, message.text);
    }
}

void StartUpMessages::Receive(QtMsgType type, const QMessageLogContext &context,
                              const QString &text)
{
    std::unique_lock<std::mutex> guard(lock);
    if (!active) {
        const QtMessageHandler handler = before;
        guard.unlock();
        PassOn(handler, type, context, text);
        return;
    }
    if (type == QtFatalMsg)
        active->GiveUp(text); // does not return; the lock stays taken, holding other threads back
    active->held.push_back({type, context.category ? context.category : "", text});
}

// Runs inside Qt's message handling, where a message logged again would reach no handler: the
// lines are written straight out, as the platform's log writes its own.
void StartUpMessages::GiveUp(const QString &fatal) const
{
    const std::string reason = whyFailed ? whyFailed() : std::string();
    const QString program = QString::fromStdString(programName);
    if (!reason.empty()) {
        WritePlatformLine(program + ": " + QString::fromStdString(reason));
    } else {
        for (const Held &message : held)
            WritePlatformLine(message.text);
        WritePlatformLine(program + ": " + fatal);
    }
    // Qt's own state is half made: nothing of it may run on the way out.
    std::_Exit(EXIT_FAILURE);
}
