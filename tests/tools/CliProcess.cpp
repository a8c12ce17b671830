#include "CliProcess.h"

#include <QDir>
#include <QProcess>
#include <QProcessEnvironment>

void StartCli(QProcess &process, const QStringList &arguments, const QString &folder,
              const QList<QPair<QString, QString>> &extraEnvironment)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "QT_SCALE_FACTOR"})
        environment.remove(QString::fromLatin1(name));
    for (const auto &[name, value] : extraEnvironment)
        environment.insert(name, value);

    process.setProcessEnvironment(environment);
    process.setWorkingDirectory(folder);
    process.start(QStringLiteral(SWELLCHART_CLI), arguments);
}

CliRun RunCli(const QStringList &arguments, const QString &folder,
              const QList<QPair<QString, QString>> &extraEnvironment)
{
    QProcess process;
    StartCli(process, arguments, folder, extraEnvironment);
    CliRun run;
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit)
        return run;
    run.status = process.exitCode();
    run.out = process.readAllStandardOutput();
    run.err = process.readAllStandardError();
    return run;
}

QStringList FolderContents(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden,
                                  QDir::Name);
}
