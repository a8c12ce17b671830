#include "OffscreenGui.h"

#include <QtGlobal>

namespace {

QtMessageHandler PreviousHandler = nullptr;

// The platform's start-up remarks on the session it finds (no XDG runtime folder, say), which
// means nothing for a picture written to a file; standard error stays for the tool's own
// one-line complaints. A fatal message still goes through.
void KeepFatalOnly(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type == QtFatalMsg && PreviousHandler)
        PreviousHandler(type, context, message);
}

} // namespace

OffscreenGui::OffscreenGui()
{
    if (QCoreApplication::instance()) {
        if (!qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
            qFatal("OffscreenGui: a QCoreApplication exists, so no fonts can be had");
        return;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    PreviousHandler = qInstallMessageHandler(KeepFatalOnly);
    application_ = std::make_unique<QGuiApplication>(argc_, argv_);
    qInstallMessageHandler(PreviousHandler);
}

OffscreenGui::~OffscreenGui() = default;
