#include "CoastTestFiles.h"

#include <QDir>
#include <QFile>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

StderrCapture::StderrCapture()
{
    path = QDir::tempPath().toStdString() + "/coast-stderr-" + std::to_string(getpid());
    std::fflush(stderr);
    file = open(path.c_str(), O_CREAT | O_TRUNC | O_RDWR, 0600);
    saved = dup(2);
    dup2(file, 2);
}

StderrCapture::~StderrCapture()
{
    text();
    close(file);
    std::remove(path.c_str());
}

QString StderrCapture::text()
{
    std::fflush(stderr);
    if (saved >= 0) {
        dup2(saved, 2);
        close(saved);
        saved = -1;
    }
    QFile captured(QString::fromStdString(path));
    captured.open(QIODevice::ReadOnly);
    return QString::fromUtf8(captured.readAll());
}
