#include "StartUpMessages.h"

#include <cstdio>
#include <cstdlib>

namespace {

StartUpMessages *active = nullptr;

} // namespace

StartUpMessages::StartUpMessages(std::string programName, std::function<std::string()> whyFailed)
    : programName(std::move(programName)), whyFailed(std::move(whyFailed)),
      previous(qInstallMessageHandler(Receive))
{
    active = this;
}

StartUpMessages::~StartUpMessages()
{
    qInstallMessageHandler(previous);
    active = nullptr;
    for (const Held &message : held) {
        const QMessageLogContext context(nullptr, 0, nullptr, message.category.c_str());
        if (previous)
            previous(message.type, context, message.text);
        else
            std::fprintf(stderr, "%s\n", qPrintable(message.text));
    }
}

void StartUpMessages::Receive(QtMsgType type, const QMessageLogContext &context,
                              const QString &text)
{
    if (type == QtFatalMsg)
        active->GiveUp(text);
    active->held.push_back({type, context.category ? context.category : "", text});
}

void StartUpMessages::GiveUp(const QString &fatal) const
{
    const std::string reason = whyFailed ? whyFailed() : std::string();
    if (!reason.empty()) {
        std::fprintf(stderr, "%s: %s\n", programName.c_str(), reason.c_str());
    } else {
        for (const Held &message : held)
            std::fprintf(stderr, "%s\n", qPrintable(message.text));
        std::fprintf(stderr, "%s: %s\n", programName.c_str(), qPrintable(fatal));
    }
    std::fflush(stderr);
    // Qt's own state is half made: nothing of it may run on the way out.
    std::_Exit(EXIT_FAILURE);
}
