#include "OffscreenGui.h"

#include <QByteArray>
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryFile>

namespace {

QtMessageHandler PreviousHandler = nullptr;

void KeepFatalOnly(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type == QtFatalMsg && PreviousHandler)
        PreviousHandler(type, context, message);
}

// The offscreen platform's settings, for it to read when the application starts: no window frame,
// so the whole outer size of a window goes to its client area at every scale (the platform's
// default frame is two device pixels, one window pixel at scale 2), and a screen at 96 pixels
// per inch large enough for the window. Empty when the file cannot be written; the platform's
// defaults then apply.
QString OffscreenConfigFile(QSize windowSize)
{
    static QTemporaryFile file(QDir::tempPath() +
                               QStringLiteral("/swellchart-offscreen-XXXXXX.json"));
    if (!file.isOpen() && !file.open())
        return {};
    const QSize screenSize = windowSize.expandedTo({1920, 1080});
    const QJsonObject screen{{"name", "swellchart"},
                             {"x", 0},
                             {"y", 0},
                             {"width", screenSize.width()},
                             {"height", screenSize.height()},
                             {"logicalDpi", 96},
                             {"logicalBaseDpi", 96},
                             {"dpr", 1}};
    const QJsonObject settings{{"windowFrameMargins", false}, {"screens", QJsonArray{screen}}};
    file.resize(0);
    // The platform's parameters are separated by colons, so a path with one cannot be passed.
    if (file.fileName().contains(u':') || file.write(QJsonDocument(settings).toJson()) < 0 ||
        !file.flush())
        return {};
    return file.fileName();
}

} // namespace

void UseOffscreenPlatform(int scale, QSize windowSize)
{
    const QString config = OffscreenConfigFile(windowSize);
    qputenv("QT_QPA_PLATFORM", config.isEmpty()
                                   ? QByteArray("offscreen")
                                   : "offscreen:configfile=" + QFile::encodeName(config));
    qputenv("QT_SCALE_FACTOR", QByteArray::number(scale));
    // Any of these would change the picture's size or its text from one environment to another.
    for (const char *name : {"QT_SCREEN_SCALE_FACTORS", "QT_ENABLE_HIGHDPI_SCALING",
                             "QT_USE_PHYSICAL_DPI", "QT_FONT_DPI"})
        qunsetenv(name);
}

QuietQtMessages::QuietQtMessages()
{
    PreviousHandler = qInstallMessageHandler(KeepFatalOnly);
}

QuietQtMessages::~QuietQtMessages()
{
    qInstallMessageHandler(PreviousHandler);
}

OffscreenGui::OffscreenGui()
{
    if (QCoreApplication::instance()) {
        if (!qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
            qFatal("OffscreenGui: a QCoreApplication exists, so no fonts can be had");
        return;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QuietQtMessages quiet;
    application_ = std::make_unique<QGuiApplication>(argc_, argv_);
}

OffscreenGui::~OffscreenGui() = default;
