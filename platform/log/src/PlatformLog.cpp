#include "PlatformLog.h"

#include <atomic>
#include <cstdio>
#include <cstring>
#include <mutex>

Q_LOGGING_CATEGORY(PlatformLog, "swellchart.platform")

namespace {

// The handler in force before ours, which gets every message that is not the platform's.
std::atomic<QtMessageHandler> passedOn{nullptr};

bool IsPlatformMessage(const QMessageLogContext &context)
{
    return context.category && std::strcmp(context.category, PlatformLog().categoryName()) == 0;
}

void Route(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    if (IsPlatformMessage(context)) {
        WritePlatformLine(text);
    } else if (const QtMessageHandler handler = passedOn.load()) {
        handler(type, context, text);
    } else {
        // A message from another thread in the moment ours is being put in place: written as
        // Qt's own handler would.
        WritePlatformLine(qFormatLogMessage(type, context, text));
    }
}

// Put in place with the first message, not at start-up: a handler installed later for the whole
// process (a test framework's) then still lets these lines through to stderr.
void RouteOnce()
{
    static std::once_flag routed;
    std::call_once(routed, [] { passedOn = qInstallMessageHandler(Route); });
}

} // namespace

void PlatformWarning(const QString &line)
{
    RouteOnce();
    qCWarning(PlatformLog, "%s", qUtf8Printable(line));
}

void WritePlatformLine(const QString &line)
{
    const QByteArray bytes = line.toLocal8Bit() + '\n';
    std::fwrite(bytes.constData(), 1, std::size_t(bytes.size()), stderr);
    std::fflush(stderr);
}
