#pragma once
#include <QByteArray>
#include <QList>
#include <QPair>
#include <QProcess>
#include <QString>
#include <QStringList>

// One run of the real swellchart-cli: exit status (-1 when it crashed or hung) and both streams.
struct CliRun
{
    int status = -1;
    QByteArray out;
    QByteArray err;
};

// Runs swellchart-cli with these arguments in folder, with no display of any kind (DISPLAY,
// WAYLAND_DISPLAY, QT_QPA_PLATFORM and QT_SCALE_FACTOR removed) unless extraEnvironment puts
// one back.
CliRun RunCli(const QStringList &arguments, const QString &folder,
              const QList<QPair<QString, QString>> &extraEnvironment = {});

// Starts swellchart-cli with these arguments in folder, in the same environment as RunCli, and
// returns at once: for a test that has more to do while it runs.
void StartCli(QProcess &process, const QStringList &arguments, const QString &folder,
              const QList<QPair<QString, QString>> &extraEnvironment = {});

// The names in a folder, hidden ones included, sorted: to tell what a run left behind.
QStringList FolderContents(const QString &folder);
